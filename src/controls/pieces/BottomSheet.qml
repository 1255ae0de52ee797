import QtQuick
import QtQuick.Layouts
import Kelvo.Controls

// A panel that rises from the bottom of the screen: a title and a close button over a column. Its code places it.
InputBlocker {
    id: sheet

    default property alias content: column.data
    property alias title: heading
    readonly property alias closeButton: close

    x: (parent.width - width) / 2
    width: Math.min(parent.width, Theme.pageWidth)
    height: column.implicitHeight + 2 * Theme.margin + Theme.spaceLarge
    Accessible.role: Accessible.Dialog
    Accessible.name: heading.text

    Box {
        width: parent.width
        height: parent.height + 2 * Theme.radius
        radius: Theme.radius
        color: Theme.backgroundLight
    }
    Box {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.spaceSmall
        width: Theme.handleWidth
        height: Theme.spaceTiny
        radius: height / 2
        color: Theme.line
    }
    ColumnLayout {
        id: column

        x: Theme.margin
        y: Theme.margin + Theme.spaceSmall
        width: parent.width - 2 * Theme.margin
        spacing: Theme.space

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.space

            Heading {
                id: heading

                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
            }
            IconButton {
                id: close

                glyph: "close"
                textKey: "COMMON_CANCEL"
                color: Theme.textMuted
            }
        }
    }
}
