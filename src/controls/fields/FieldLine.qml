import QtQuick
import QtQuick.Layouts
import Kelvo.Controls

// The inside of a field of one line: an icon or a symbol, the text, and its children at the right.
FieldBox {
    id: box

    default property alias content: line.data
    required property TQ_RichInputFieldBase field
    property alias glyph: icon.text
    property alias prefix: symbol.text
    property bool bold: false
    property bool centered: false
    readonly property alias editor: input
    readonly property alias hint: hint

    active: field.activeFocus
    opacity: enabled ? 1 : Theme.disabledOpacity

    RowLayout {
        id: line

        anchors.fill: parent
        anchors.leftMargin: Theme.space
        anchors.rightMargin: children.length > 3 ? Theme.spaceTiny : Theme.space
        spacing: Theme.spaceSmall

        Icon {
            id: icon

            visible: text !== ""
            size: Theme.iconSizeMedium
            color: box.active ? Theme.buttonNormal : Theme.buttonSelected
        }
        Label {
            id: symbol

            visible: text !== ""
            size: box.field.pointSize
            bold: true
            color: Theme.buttonNormal
        }
        TextInput {
            id: input

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 0
            clip: true
            verticalAlignment: TextInput.AlignVCenter
            horizontalAlignment: box.centered ? TextInput.AlignHCenter : TextInput.AlignLeft
            color: Theme.textNormal
            selectionColor: Theme.tintPressed
            selectedTextColor: Theme.textNormal
            selectByMouse: true
            font.family: box.bold ? Theme.boldFont : box.field.fontAsset
            font.pixelSize: box.field.pointSize
            font.bold: box.bold
            font.hintingPreference: Font.PreferNoHinting
            echoMode: box.field.useAsteriskChar ? TextInput.Password : TextInput.Normal
            passwordCharacter: "•"
            inputMethodHints: box.field.keyboardHints
            cursorDelegate: Caret {}
            EnterKey.type: box.field.enterKeyType
            Accessible.role: Accessible.EditableText
            Accessible.name: box.field.Accessible.name
            Accessible.passwordEdit: box.field.useAsteriskChar

            FieldHint {
                id: hint

                anchors.fill: parent
                field: box.field
                centered: box.centered
            }
        }
    }
}
