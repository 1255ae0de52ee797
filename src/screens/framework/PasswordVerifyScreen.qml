import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Framework

// The account password asked for in a card over a dimmed screen, with Cancel and OK.
PasswordVerifyScreenBase {
    id: screen

    fader: veil
    dialogPanel: frame
    titleText: frame.titleLabel
    message: messageText
    password: passwordField
    okButton: okAction
    cancelButton: cancelAction

    Item {
        id: veil

        anchors.fill: parent

        Scrim {}
        DialogFrame {
            id: frame

            glyph: "key"

            Paragraph {
                id: messageText

                centered: true
            }
            TQ_RichInputField {
                id: passwordField

                glyph: "lock_outline"
                contentType: TQ_RichInputFieldBase.Password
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
}
