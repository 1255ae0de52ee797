import QtQuick
import QtQuick.Layouts
import Kelvo.Controls

// A titled card. Rows bring their own margins, so it is `padded` only for other content.
ColumnLayout {
    id: section

    default property alias content: card.content
    property alias title: heading.text
    property alias titleKey: heading.textKey
    property bool padded: false

    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: Theme.spaceSmall

    Label {
        id: heading

        Layout.fillWidth: true
        Layout.leftMargin: Theme.spaceSmall
        visible: text !== ""
        size: Theme.captionSize
        bold: true
        wrap: true
        color: Theme.textMuted
        Accessible.role: Accessible.Heading
    }
    Card {
        id: card

        padding: section.padded ? Theme.margin : 0
        verticalPadding: section.padded ? Theme.margin : Theme.spaceTiny
        spacing: section.padded ? Theme.space : 0
    }
}
