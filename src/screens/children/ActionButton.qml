import QtQuick
import Kelvo.Controls

// One of the row of a child's actions: a round icon with its caption under it.
ButtonBase {
    id: button

    property color accent: Theme.tint
    // The row's buttons share one, so that their captions shrink as one.
    property alias shrinkGroup: caption.shrinkGroup

    implicitWidth: Theme.actionWidth
    implicitHeight: disc.height + caption.height + Theme.spaceTiny
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.role: Accessible.Button
    Accessible.name: text

    Box {
        id: disc

        anchors.horizontalCenter: parent.horizontalCenter
        // The whole button takes the taps, so the disc may give up a little room to keep the row apart.
        width: Math.min(Theme.touchSize, button.width - Theme.space)
        height: width
        radius: width / 2
        color: button.pressed ? Theme.tintPressed : button.accent
        border.width: button.keyboardFocus ? Theme.borderWidth : 0
        border.color: Theme.sun

        Icon {
            anchors.centerIn: parent
            text: button.glyph
            size: parent.width * 0.5
            color: Theme.textNormal
        }
    }
    Label {
        id: caption

        y: disc.height + Theme.spaceTiny
        // Neighbouring captions keep a gap between them; a long one shrinks instead.
        width: parent.width - Theme.spaceTiny
        height: size * 1.3
        anchors.horizontalCenter: parent.horizontalCenter
        text: button.text
        size: Theme.captionSize
        bold: true
        centered: true
        shrink: true
        color: Theme.buttonPressed
    }
}
