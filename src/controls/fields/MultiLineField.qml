import QtQuick
import QtQuick.Layouts
import Kelvo.Controls

// A field of several lines, in which Enter starts a new one. It scrolls to keep the caret in view.
TQ_RichInputFieldBase {
    id: root

    property int lines: 4
    property alias placeholder: hint.text
    property alias placeholderKey: hint.textKey

    editor: input
    placeholderLabel: hint
    multiLine: true
    Layout.fillWidth: true
    implicitWidth: Theme.fieldWidth
    implicitHeight: lines * pointSize * 1.25 + 2 * Theme.space
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.name: hint.text

    FieldBox { active: root.activeFocus }
    Item {
        id: viewport

        anchors.fill: parent
        anchors.margins: Theme.space
        clip: true

        TextEdit {
            id: input

            width: parent.width
            height: Math.max(implicitHeight, parent.height)
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            color: Theme.textNormal
            selectionColor: Theme.tintPressed
            selectedTextColor: Theme.textNormal
            selectByMouse: true
            font.family: root.fontAsset
            font.pixelSize: root.pointSize
            font.hintingPreference: Font.PreferNoHinting
            inputMethodHints: root.keyboardHints
            cursorDelegate: Caret {}
            Accessible.role: Accessible.EditableText
            Accessible.name: root.Accessible.name
            onCursorRectangleChanged: {
                const caretAtBottom = viewport.height - cursorRectangle.y - cursorRectangle.height
                y = Math.min(0, caretAtBottom, Math.max(y, -cursorRectangle.y, viewport.height - height))
            }

            FieldHint {
                id: hint

                width: parent.width
                field: root
                wrap: true
            }
        }
    }
}
