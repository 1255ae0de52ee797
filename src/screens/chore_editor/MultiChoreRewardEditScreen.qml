import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.ChoreEditor

// What one child earns for a chore: a question with the child's name, the amount to type, and OK and Cancel.
MultiChoreRewardEditScreenBase {
    id: dialog

    dialogPanel: box
    okButton: okAction
    cancelButton: cancelAction
    message: messageLabel
    reward: rewardEntry

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }
    DialogFrame {
        id: box

        glyph: "star"

        Paragraph {
            id: messageLabel

            centered: true
        }
        // The dialog writes the reward back itself when editing ends.
        AmountField {
            id: rewardEntry

            formatsOnEndEdit: false
            allowNegativeValue: true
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
