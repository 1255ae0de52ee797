import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Settings

// A card that rises over the dimmed app with a message and two ways to share it.
ShareItScreenBase {
    id: screen

    back: backButton
    facebook: first
    twitter: second
    info: message
    tapToShare: tap
    shareItScreen: frame

    InputBlocker {
        anchors.fill: parent
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }
    DialogFrame {
        id: frame

        glyph: "share"

        Paragraph {
            id: message

            centered: true
        }
        Label {
            id: tap

            Layout.fillWidth: true
            centered: true
            wrap: true
            size: Theme.captionSize
            color: Theme.textMuted
        }
        ButtonRow {
            Button {
                id: first

                kind: Button.Secondary
                glyph: "groups"
                textKey: "SHARE_IT_SHARE_WITH_FRIENDS"
            }
            Button {
                id: second

                kind: Button.Secondary
                glyph: "chat"
                textKey: "SHARE_IT_SHARE_IN_A_POST"
            }
        }
        BackButton {
            id: backButton

            Layout.alignment: Qt.AlignHCenter
        }
    }
}
