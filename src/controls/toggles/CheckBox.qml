import QtQuick
import Kelvo.Controls

// A box to tick, with its caption beside it unless `showText` is off.
ToggleControl {
    id: toggle

    property bool showText: true
    property int boxSize: Theme.checkSize
    property alias textSize: caption.size

    implicitWidth: target.width + (showText ? caption.implicitWidth + Theme.spaceSmall : 0)
    implicitHeight: Math.max(target.height, showText ? caption.implicitHeight : 0)

    Rectangle {
        id: target

        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(Theme.touchSize, toggle.boxSize + Theme.space)
        height: width
        radius: Theme.radius
        color: toggle.pressed ? Theme.tintPressed : Theme.clear

        FocusRing { button: toggle }
        // A tick box may stand at any fraction of a pixel, in a grid scrolled sideways too, so it is painted in one piece.
        RoundedBox {
            anchors.centerIn: parent
            width: toggle.boxSize
            height: width
            radius: width * 0.3
            color: toggle.isOn ? Theme.buttonNormal : Theme.field
            borderWidth: toggle.isOn ? 0 : Theme.borderWidth
            borderColor: Theme.buttonNormal

            Icon {
                anchors.centerIn: parent
                visible: toggle.isOn
                scale: toggle.travel
                text: "check"
                size: parent.width * 0.8
                color: Theme.textOnDark
            }
        }
    }
    Label {
        id: caption

        x: target.width
        width: toggle.width - x
        anchors.verticalCenter: parent.verticalCenter
        visible: toggle.showText
        text: toggle.text
        wrap: true
        Accessible.ignored: true
    }
}
