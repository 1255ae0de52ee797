import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Framework

// A card over the dimmed screen with a title, a line of explanation, one field and Cancel and OK.
TextEntryScreenBase {
    id: screen

    fader: fade
    dialogPanel: frame
    titleText: frame.titleLabel
    messageText: message
    inputField: field
    cancelButton: cancel
    okButton: ok

    // Keeps every tap from the screen below, also while the dialog fades and takes none itself.
    InputBlocker {
        anchors.fill: parent
    }
    Item {
        id: fade

        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
        }
        DialogFrame {
            id: frame

            glyph: "edit"

            Paragraph {
                id: message

                centered: true
            }
            TQ_RichInputField {
                id: field

                Layout.fillWidth: true
                keyboardIMEAction: TQ_RichInputFieldBase.Done
            }
            ButtonRow {
                Button {
                    id: cancel

                    kind: Button.Secondary
                }
                Button {
                    id: ok
                }
            }
        }
    }
}
