import QtQuick
import QtQuick.Layouts
import Kelvo.Controls

// The box of a dialog, in the middle of its parent: a title over a column. Taps on it go no further.
InputBlocker {
    default property alias content: card.content
    property alias title: heading.text
    property alias titleKey: heading.textKey
    property alias glyph: disc.glyph
    readonly property alias titleLabel: heading

    x: (parent.width - width) / 2
    y: (parent.height - height) / 2
    width: Math.min(Theme.dialogWidth, parent.width - 2 * Theme.margin)
    height: card.implicitHeight
    Accessible.role: Accessible.Dialog
    Accessible.name: title

    Card {
        id: card

        anchors.fill: parent
        padding: Theme.spaceLarge
        spacing: Theme.margin
        radius: Theme.radius

        IconDisc {
            id: disc

            Layout.alignment: Qt.AlignHCenter
            implicitWidth: Theme.rowHeight
            visible: glyph !== ""
        }
        Heading {
            id: heading

            visible: text !== ""
            centered: true
        }
    }
}
