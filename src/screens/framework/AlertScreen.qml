import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Framework

// A message with OK, or a question with No and Yes, in a card over a dimmed screen.
AlertScreenBase {
    id: screen

    alertView: alert
    confirmView: confirm

    Scrim {}
    AlertViewBase {
        id: alert

        title: alertFrame.titleLabel
        message: alertMessage
        dontShowAgain: alertSilence
        confirmButton: okButton
        width: Math.min(Theme.dialogWidth, screen.width - 2 * Theme.margin)
        height: alertFrame.height

        DialogFrame {
            id: alertFrame

            x: 0
            y: 0
            width: parent.width
            glyph: "info_outline"

            Paragraph {
                id: alertMessage

                centered: !alert.alignTextLeft
            }
            CheckBox {
                id: alertSilence

                Layout.alignment: Qt.AlignHCenter
            }
            Button {
                id: okButton

                Layout.fillWidth: true
            }
        }
    }
    ConfirmViewBase {
        id: confirm

        title: confirmFrame.titleLabel
        info: confirmInfo
        question: confirmQuestion
        dontShowAgain: confirmSilence
        confirmButton: yesButton
        abortButton: noButton
        width: Math.min(Theme.dialogWidth, screen.width - 2 * Theme.margin)
        height: confirmFrame.height

        DialogFrame {
            id: confirmFrame

            x: 0
            y: 0
            width: parent.width
            glyph: "help_outline"

            Paragraph {
                id: confirmInfo

                centered: true
            }
            Paragraph {
                id: confirmQuestion

                centered: true
                bold: true
            }
            CheckBox {
                id: confirmSilence

                Layout.alignment: Qt.AlignHCenter
            }
            ButtonRow {
                Button {
                    id: noButton

                    kind: Button.Secondary
                }
                Button {
                    id: yesButton
                }
            }
        }
    }
}
