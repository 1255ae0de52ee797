import QtQuick
import Kelvo.Controls

// A round button that shows only its glyph. Its text isn't drawn: it is the name that a screen reader says.
ButtonBase {
    id: button

    property color color: Theme.buttonNormal
    property color fill: Theme.clear
    property color pressedFill: Theme.tintPressed
    property int iconSize: Theme.iconSize

    implicitWidth: Theme.touchSize
    implicitHeight: Theme.touchSize
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.role: Accessible.Button
    Accessible.name: text

    Box {
        anchors.fill: parent
        radius: height / 2
        color: button.pressed ? button.pressedFill : button.fill
        border.width: button.keyboardFocus ? Theme.borderWidth : 0
        border.color: Theme.sun
    }
    Icon {
        anchors.centerIn: parent
        text: button.glyph
        size: button.iconSize
        color: button.color
    }
}
