import QtQuick
import Kelvo.Controls

// A count or a word in a small pill.
LabelBase {
    id: badge

    property color fill: Theme.coral

    implicitHeight: Theme.smallSize + Theme.spaceSmall + Theme.borderWidth
    implicitWidth: Math.max(implicitHeight, caption.implicitWidth + Theme.space)
    color: Theme.textOnDark

    Box {
        anchors.fill: parent
        radius: height / 2
        color: badge.fill
    }
    Label {
        id: caption

        anchors.centerIn: parent
        text: badge.text
        color: badge.color
        size: Theme.smallSize
        bold: true
    }
}
