import QtQuick
import QtQuick.Layouts
import Kelvo.Controls

// A row of a section that is a toggle as a whole. Its children stand at the right and show the state.
ToggleControl {
    id: toggle

    default property alias content: row.content
    property alias note: row.note
    property alias noteKey: row.noteKey
    readonly property alias noteLabel: row.noteLabel

    Layout.fillWidth: true
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    RowHighlight { button: toggle }
    FormRow {
        id: row

        anchors.fill: parent
        glyph: toggle.glyph
        text: toggle.text
    }
}
