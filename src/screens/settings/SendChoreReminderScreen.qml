import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Settings

// A card over the dimmed screen with the reminder to send, ready to change, and Cancel and Send.
SendChoreReminderScreenBase {
    id: dialog

    dialogPanel: box
    okButton: sendButton
    cancelButton: cancel
    heading: box.titleLabel
    messageEdit: field

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }
    DialogFrame {
        id: box

        glyph: "campaign"

        MultiLineField {
            id: field

            lines: 3
        }
        ButtonRow {
            Button {
                id: cancel

                kind: Button.Secondary
            }
            Button {
                id: sendButton

                glyph: "send"
            }
        }
    }
}
