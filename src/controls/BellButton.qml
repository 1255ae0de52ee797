import QtQuick
import Kelvo.Controls

// The notices bell on a small disc, with the number of unseen notices beside it. Taps go through it to what lies below.
BellButtonBase {
    id: bell

    readonly property bool lit: look === BellButtonBase.Filled || look === BellButtonBase.Ringing

    bellImage: glyph
    buttonImage: disc
    implicitWidth: Theme.iconSize + Theme.spaceSmall
    implicitHeight: implicitWidth

    Rectangle {
        id: disc

        anchors.fill: parent
        radius: width / 2
        color: bell.lit ? Theme.sunTint : Theme.backgroundLight
        border.width: Theme.lineWidth
        border.color: bell.lit ? Theme.orange : Theme.line
    }
    Icon {
        id: glyph

        anchors.centerIn: parent
        size: bell.width * 0.66
        color: bell.lit ? Theme.orange : Theme.textMuted
        transformOrigin: Item.Top
    }
    Badge {
        anchors.horizontalCenter: parent.right
        anchors.verticalCenter: parent.top
        anchors.horizontalCenterOffset: -Theme.lineWidth
        anchors.verticalCenterOffset: Theme.lineWidth
        visible: bell.lit && bell.unseenCount > 0
        text: bell.unseenCount > 99 ? "99+" : bell.unseenCount
    }
}
