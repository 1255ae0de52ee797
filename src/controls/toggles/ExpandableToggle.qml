import QtQuick
import QtQuick.Layouts
import Kelvo.Controls

// A card whose children stack in a column under its header. Rows bring their own margins: turn `padded` off for them.
ExpandableToggleBase {
    id: section

    default property alias content: column.data
    property bool padded: true
    property alias note: header.note
    property alias noteKey: header.noteKey
    readonly property alias noteLabel: header.noteLabel
    readonly property alias header: header

    expander: dots
    contentPanel: panel
    contentMask: mask
    Layout.fillWidth: true
    implicitHeight: mask.y + mask.height
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.role: Accessible.PageTab
    Accessible.name: text
    Accessible.checked: isOn

    CardBackground { anchors.fill: parent }
    Item {
        y: Theme.spaceTiny
        width: parent.width
        height: header.implicitHeight

        RowHighlight { button: section }
        FormRow {
            id: header

            anchors.fill: parent
            glyph: section.glyph
            text: section.text
            captionLabel.bold: true

            ExpanderDots { id: dots }
        }
    }
    Item {
        id: mask

        y: header.implicitHeight + Theme.spaceSmall
        width: parent.width
        clip: true

        Item {
            id: panel

            width: parent.width
            height: column.implicitHeight + (section.padded ? Theme.margin : Theme.spaceTiny)

            ColumnLayout {
                id: column

                x: section.padded ? Theme.margin : 0
                width: parent.width - 2 * x
                spacing: section.padded ? Theme.space : 0
            }
        }
    }
}
