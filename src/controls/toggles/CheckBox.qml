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

    CheckMark {
        id: target

        anchors.verticalCenter: parent.verticalCenter
        control: toggle
        boxSize: toggle.boxSize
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
