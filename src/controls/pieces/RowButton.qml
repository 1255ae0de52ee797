import QtQuick
import QtQuick.Layouts
import Kelvo.Controls

// A row of a section that leads somewhere, with its present value at the right.
ButtonBase {
    id: button

    property alias color: row.color
    property alias note: row.note
    property alias noteKey: row.noteKey
    property alias value: valueLabel.text
    property bool chevron: true
    readonly property alias valueLabel: valueLabel
    readonly property alias noteLabel: row.noteLabel

    Layout.fillWidth: true
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.role: Accessible.Button
    Accessible.name: text

    RowHighlight { button: button }
    FormRow {
        id: row

        anchors.fill: parent
        glyph: button.glyph
        text: button.text

        Label {
            id: valueLabel

            Layout.maximumWidth: button.width * 0.4
            Layout.rightMargin: button.chevron ? -Theme.spaceSmall : 0
            visible: text !== ""
            color: Theme.textMuted
        }
        Icon {
            Layout.rightMargin: -Theme.spaceTiny
            visible: button.chevron
            text: "chevron_right"
            color: Theme.buttonSelected
        }
    }
}
