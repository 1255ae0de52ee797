import QtQuick
import QtQuick.Layouts
import Kelvo.Controls

// A titled card of the settings screens, whose title and note the screen fills in.
ColumnLayout {
    id: section

    default property alias content: card.content
    readonly property alias titleLabel: heading
    readonly property alias noteLabel: note
    property bool hasNote: false

    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: Theme.spaceSmall

    Label {
        id: heading

        Layout.fillWidth: true
        Layout.leftMargin: Theme.spaceSmall
        Layout.rightMargin: Theme.spaceSmall
        visible: text !== ""
        size: Theme.captionSize
        bold: true
        wrap: true
        color: Theme.textMuted
        Accessible.role: Accessible.Heading
    }
    Card {
        id: card

        padding: 0
        verticalPadding: Theme.spaceTiny
        spacing: 0
    }
    Label {
        id: note

        Layout.fillWidth: true
        Layout.leftMargin: Theme.spaceSmall
        Layout.rightMargin: Theme.spaceSmall
        visible: section.hasNote && text !== ""
        size: Theme.captionSize
        wrap: true
        color: Theme.textMuted
    }
}
