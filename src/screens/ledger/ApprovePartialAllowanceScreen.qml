import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Ledger

// How much of a payment to approve: the payment's amount, a slider from nothing to all with its percentage, the
// amount and the percentage to type, what the chores suggest and why, and OK and Cancel.
ApprovePartialAllowanceScreenBase {
    id: dialog

    dialogPanel: box
    okButton: okAction
    cancelButton: cancelAction
    titleText: box.titleLabel
    allowanceAmountText: amountLabel
    approvePartialPercent: percentLabel
    approvePartialSuggestion: suggestionLabel
    explanationText: explanationLabel
    moreInformationButton: explainButton
    amountApproveLabel: amountField.captionLabel
    percentApproveLabel: percentField.captionLabel
    noneText: noneLabel
    allText: allLabel
    amountApproveEntry: amountEntry
    percentApproveEntry: percentEntry
    approvePartialSlider: slider

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }
    DialogFrame {
        id: box

        glyph: "price_check"

        Paragraph {
            id: amountLabel

            centered: true
        }
        Label {
            id: percentLabel

            Layout.fillWidth: true
            size: Theme.titleSize
            bold: true
            centered: true
            color: Theme.buttonPressed
        }
        Slider {
            id: slider

            minValue: 0
            maxValue: 1
        }
        RowLayout {
            Layout.fillWidth: true

            Label {
                id: noneLabel

                size: Theme.captionSize
                color: Theme.textMuted
            }
            Item { Layout.fillWidth: true }
            Label {
                id: allLabel

                size: Theme.captionSize
                color: Theme.textMuted
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.space

            FormField {
                id: amountField

                Layout.fillWidth: true

                // The dialog writes the amount back itself, in step with the percentage.
                AmountField {
                    id: amountEntry

                    formatsOnEndEdit: false
                }
            }
            FormField {
                id: percentField

                Layout.fillWidth: true

                TQ_RichInputField {
                    id: percentEntry

                    Layout.fillWidth: true
                    contentType: TQ_RichInputFieldBase.DecimalNumber
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spaceSmall

            Paragraph {
                id: suggestionLabel

                Layout.fillWidth: true
                color: Theme.textMuted
            }
            Button {
                id: explainButton

                kind: Button.Secondary
            }
        }
        Paragraph {
            id: explanationLabel

            visible: dialog.explained
            color: Theme.textMuted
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
