import QtQuick
import Kelvo.Controls

// The box that a toggle ticks, in the touch area round it, without a caption: a tick box draws it beside its text, and
// a grid of many ticks draws it alone.
Box {
    id: target

    required property ToggleBase control
    property int boxSize: Theme.checkSize

    width: Math.max(Theme.touchSize, boxSize + Theme.space)
    height: width
    radius: Theme.radius
    color: control.pressed ? Theme.tintPressed : Theme.clear

    FocusRing { button: target.control }
    // A tick box may stand at any fraction of a pixel, in a grid scrolled sideways too, so it is painted in one piece.
    RoundedBox {
        anchors.centerIn: parent
        width: target.boxSize
        height: width
        radius: width * 0.3
        color: target.control.isOn ? Theme.buttonNormal : Theme.field
        borderWidth: target.control.isOn ? 0 : Theme.borderWidth
        borderColor: Theme.buttonNormal

        Icon {
            anchors.centerIn: parent
            visible: target.control.isOn
            scale: target.control.travel
            text: "check"
            size: parent.width * 0.8
            color: Theme.textOnDark
        }
    }
}
