import QtQuick
import QtQuick.Layouts
import Kelvo.Controls

// A short line under a child's name, led by a small icon of its own colour. It is hidden while it has no text.
LabelBase {
    id: line

    property string glyph

    Layout.fillWidth: true
    implicitHeight: Math.max(icon.implicitHeight, caption.implicitHeight)
    visible: false

    Icon {
        id: icon

        y: Math.max(0, (caption.size * 1.25 - height) / 2)
        text: line.glyph
        color: line.color
        size: Theme.iconSizeSmall
    }
    Label {
        id: caption

        anchors.left: icon.right
        anchors.leftMargin: Theme.spaceTiny
        anchors.right: parent.right
        text: line.text
        wrap: true
        color: line.color
        size: Theme.captionSize
    }
}
