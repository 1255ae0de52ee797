import QtQuick
import QtQuick.Layouts
import Kelvo.Controls

// A row of a section: an icon, a caption with a note under it, and its children at the right.
Item {
    id: row

    default property alias content: line.data
    property string glyph
    property alias text: caption.text
    property alias textKey: caption.textKey
    property alias color: caption.color
    property alias note: noteLabel.text
    property alias noteKey: noteLabel.textKey
    readonly property alias captionLabel: caption
    readonly property alias noteLabel: noteLabel

    Layout.fillWidth: true
    implicitWidth: line.implicitWidth + 2 * Theme.margin
    implicitHeight: Math.max(Theme.rowHeight, texts.implicitHeight + 2 * Theme.spaceSmall,
                             line.implicitHeight + Theme.spaceSmall)

    RowLayout {
        id: line

        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        spacing: Theme.space

        IconDisc {
            visible: row.glyph !== ""
            glyph: row.glyph
        }
        Column {
            id: texts

            Layout.fillWidth: true
            Layout.preferredWidth: 0

            Label {
                id: caption

                width: parent.width
                wrap: true
            }
            Label {
                id: noteLabel

                width: parent.width
                visible: text !== ""
                size: Theme.captionSize
                color: Theme.textMuted
                wrap: true
            }
        }
    }
}
