import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Ledger

// An entry's amount and description in a card over a dimmed screen, with Cancel and OK.
LedgerAllowanceEventEditorScreenBase {
    id: editor

    fader: whole
    dialogPanel: box
    titleText: box.titleLabel
    amountLabel: amountField.captionLabel
    amountEdit: amount
    descriptionLabel: descriptionField.captionLabel
    descriptionEdit: description
    cancelButton: cancelAction
    okButton: okAction

    Item {
        id: whole

        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
        }
        DialogFrame {
            id: box

            glyph: "edit"

            FormField {
                id: amountField

                Layout.fillWidth: true

                AmountField {
                    id: amount

                    formatsOnEndEdit: false
                    allowNegativeValue: false
                    keyboardIMEAction: TQ_RichInputFieldBase.Next
                }
            }
            FormField {
                id: descriptionField

                Layout.fillWidth: true

                TQ_RichInputField {
                    id: description

                    Layout.fillWidth: true
                    characterLimit: 200
                }
            }
            ButtonRow {
                Button {
                    id: cancelAction

                    kind: Button.Secondary
                }
                Button { id: okAction }
            }
        }
    }
}
