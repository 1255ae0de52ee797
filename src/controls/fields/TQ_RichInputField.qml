import QtQuick
import QtQuick.Layouts
import Kelvo.Controls

// A field of one line. Its children, such as an IconButton, stand inside it at the right.
// Its enumerations go by the base's name: `contentType: TQ_RichInputFieldBase.Password`.
TQ_RichInputFieldBase {
    id: root

    default property alias content: line.content
    property alias glyph: line.glyph
    property alias prefix: line.prefix
    property alias centered: line.centered
    property string placeholder
    property string placeholderKey

    editor: line.editor
    placeholderLabel: line.hint
    Layout.fillWidth: true
    implicitWidth: Theme.fieldWidth
    implicitHeight: Theme.controlHeight
    Accessible.name: line.hint.text

    FieldLine {
        id: line

        field: root
        hint.text: root.placeholderKey ? Texts.current.get(root.placeholderKey) : root.placeholder
    }
}
