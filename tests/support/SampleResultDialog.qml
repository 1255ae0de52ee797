import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Samples

// A reward to type in a card over a dimmed screen. The dimming only paints: taps beside the card reach the dialog.
SampleResultDialogBase {
    id: dialog

    dialogPanel: box
    okButton: okAction
    cancelButton: cancelAction
    titleText: box.titleLabel
    reward: rewardField

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }
    DialogFrame {
        id: box

        glyph: "redeem"

        Paragraph {
            centered: true
            color: Theme.textMuted
            text: "Added to the chore's value each time it's done."
        }
        AmountField {
            id: rewardField

            symbol: "$"
            formatsOnEndEdit: false
        }
        ButtonRow {
            Button {
                id: cancelAction

                kind: Button.Secondary
            }
            Button {
                id: okAction
            }
        }
    }
}
