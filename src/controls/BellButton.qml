import QtQuick
import Kelvo.Controls

// The notices bell on a small disc, with the number of unseen notices beside it. Taps go through it to what lies below.
BellButtonBase {
    id: bell

    readonly property bool lit: look === BellButtonBase.Filled || look === BellButtonBase.Ringing
    // On a bell too small to show beneath its count, the count sits beside the bell rather than over it.
    property bool countBeside: false

    bellImage: glyph
    buttonImage: disc
    implicitWidth: Theme.iconSizeLarge
    implicitHeight: implicitWidth

    Box {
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
        id: count

        anchors.horizontalCenter: parent.right
        anchors.verticalCenter: parent.top
        anchors.horizontalCenterOffset: bell.countBeside ? count.width / 2 - bell.width / 4 : -Theme.lineWidth
        anchors.verticalCenterOffset: Theme.lineWidth
        visible: bell.lit && bell.unseenCount > 0
        text: bell.unseenCount > 99 ? "99+" : bell.unseenCount
    }
}
