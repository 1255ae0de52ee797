import QtQuick
import QtQuick.Layouts
import Kelvo.Controls

// The top of a money screen: what it does, as a picture on a disc, and whose money it is.
RowLayout {
    property alias glyph: disc.glyph
    property alias accent: disc.iconColor
    property alias tint: disc.color
    readonly property alias nameLabel: childName

    Layout.fillWidth: true
    spacing: Theme.space

    IconDisc {
        id: disc

        implicitWidth: Theme.touchSize + Theme.space
    }
    Label {
        id: childName

        Layout.fillWidth: true
        size: Theme.titleSize
        bold: true
        shrink: true
        Accessible.role: Accessible.Heading
    }
}
