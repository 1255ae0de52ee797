import QtQuick
import QtQuick.Layouts
import Kelvo.Controls

AmountFieldBase {
    id: root

    default property alias content: line.content
    property string placeholderKey

    editor: line.editor
    placeholderLabel: line.hint
    pointSize: Theme.headingSize
    Layout.fillWidth: true
    implicitWidth: Theme.fieldWidth
    implicitHeight: Theme.controlHeight
    Accessible.name: line.hint.text || Texts.current.get("CONTROLS_AMOUNT")

    FieldLine {
        id: line

        field: root
        prefix: root.symbol
        bold: true
        hint.textKey: root.placeholderKey
    }
}
