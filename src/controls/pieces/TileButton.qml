import QtQuick
import Kelvo.Controls

// One of a row or grid of actions: a large icon over a caption.
CardButton {
    id: tile

    property color accent: Theme.tint
    // Tiles of one row share one, so that their captions shrink as one.
    property alias shrinkGroup: caption.shrinkGroup

    implicitWidth: Theme.tileSize
    implicitHeight: disc.height + caption.height + Theme.spaceTiny + 2 * Theme.spaceSmall

    IconDisc {
        id: disc

        y: (tile.height - tile.implicitHeight) / 2 + Theme.spaceSmall
        anchors.horizontalCenter: parent.horizontalCenter
        glyph: tile.glyph
        color: tile.accent
        iconColor: Theme.textNormal
    }
    Label {
        id: caption

        y: disc.y + disc.height + Theme.spaceTiny
        width: parent.width - Theme.spaceSmall
        height: size * 1.25
        anchors.horizontalCenter: parent.horizontalCenter
        text: tile.text
        size: Theme.captionSize
        bold: true
        centered: true
        shrink: true
        Accessible.ignored: true
    }
}
