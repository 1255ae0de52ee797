import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Ledger
import Kelvo.Children

// Spend or reward: whose money it is, the account, the amount and what it was for, and Apply at the bottom.
SpendRewardScreenBase {
    id: screen

    name: heading.nameLabel
    accountSelectTitle: accountField.captionLabel
    accountSelect: picker
    titleSpendReward: amountField.captionLabel
    whereToFindEvent: whereLabel
    valueSpendReward: amount
    description: what
    apply: applyButton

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

                glyph: screen.reward ? "redeem" : "shopping_cart"
                tint: screen.reward ? Theme.sunTint : Theme.tint
                accent: screen.reward ? Theme.orange : Theme.buttonNormal
            }
            Card {
                spacing: Theme.spaceLarge

                FormField {
                    id: accountField

                    ExtraAccountDropDown { id: picker }
                }
                FormField {
                    id: amountField

                    AmountField {
                        id: amount

                        keyboardIMEAction: TQ_RichInputFieldBase.Next
                    }
                }
                TQ_RichInputField {
                    id: what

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
                id: applyButton

                glyph: "check"
            }
        }
    }
}
