import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Settings

// A letter to Kelvo's makers: the sender's address, the message and Send.
FeedbackSendMessageScreenBase {
    id: screen

    buttonPanel: backPanel
    back: backButton
    sendUsAMessage: heading
    email: address
    message: messageField
    send: sendButton

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ScrollPage {
            spacing: Theme.margin

            Item {
                id: backPanel

                Layout.fillWidth: true
                implicitHeight: backButton.implicitHeight

                BackButton { id: backButton }
            }
            Heading {
                id: heading

                centered: true
            }
            Card {
                spacing: Theme.space

                TQ_RichInputField {
                    id: address

                    Layout.fillWidth: true
                    glyph: "mail"
                    contentType: TQ_RichInputFieldBase.EmailAddress
                    keyboardIMEAction: TQ_RichInputFieldBase.Next
                    nextIMESelectable: messageField
                }
                MultiLineField {
                    id: messageField

                    lines: 8
                }
            }
        }
        ActionBar {
            Button {
                id: sendButton

                glyph: "send"
            }
        }
    }
}
