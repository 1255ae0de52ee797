import QtQuick
import Kelvo.Controls

// A whole card that is tapped. Whoever uses it lays out the content.
ButtonBase {
    id: button

    property color color: Theme.backgroundLight
    property bool selected: false

    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.role: Accessible.Button
    Accessible.name: text

    CardBackground {
        anchors.fill: parent
        color: button.pressed ? Theme.tint : button.color
        border.width: button.keyboardFocus || button.selected ? Theme.borderWidth : 0
        border.color: button.keyboardFocus ? Theme.sun : Theme.buttonSelected
    }
}
