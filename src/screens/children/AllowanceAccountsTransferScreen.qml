import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Ledger
import Kelvo.Children

// A transfer: from one account, a swap button between them, to the other; the amount and a note; Transfer at the foot.
AllowanceAccountsTransferScreenBase {
    id: screen

    name: heading.nameLabel
    fromAccountTitle: fromField.captionLabel
    fromAccountSelect: fromPicker
    swapButton: swap
    toAccountTitle: toField.captionLabel
    toAccountSelect: toPicker
    transferAmountText: amountField.captionLabel
    transferAmountEdit: amount
    description: note
    whereToFindEvent: whereLabel
    transferButton: transfer

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ScrollPage {
            spacing: Theme.spaceLarge
            movesFields: true

            MoneyHeading {
                id: heading

                glyph: "swap_horiz"
                tint: Theme.tint
                accent: Theme.buttonNormal
            }
            Card {
                spacing: Theme.spaceSmall

                FormField {
                    id: fromField

                    ExtraAccountDropDown { id: fromPicker }
                }
                IconButton {
                    id: swap

                    Layout.alignment: Qt.AlignHCenter
                    glyph: "swap_vert"
                    fill: Theme.tint
                }
                FormField {
                    id: toField

                    ExtraAccountDropDown { id: toPicker }
                }
            }
            Card {
                spacing: Theme.spaceLarge

                FormField {
                    id: amountField

                    AmountField {
                        id: amount

                        keyboardIMEAction: TQ_RichInputFieldBase.Next
                    }
                }
                TQ_RichInputField {
                    id: note

                    glyph: "edit_note"
                    characterLimit: 200
                }
            }
            Paragraph {
                id: whereLabel

                size: Theme.captionSize
                color: Theme.textMuted
                centered: true
            }
        }
        ActionBar {
            Button {
                id: transfer

                glyph: "swap_horiz"
            }
        }
    }
}
