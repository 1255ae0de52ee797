import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Settings

// A card over the dimmed app that asks for a rating, with Rate, Later and No thanks.
ReviewTheAppScreenBase {
    id: screen

    dialogPanel: frame
    background: backdrop
    dlgTitle: frame.titleLabel
    info1: first
    info2: second
    rateTheAppButton: rate
    remindMeLaterButton: later
    noThanksButton: never

    InputBlocker {
        anchors.fill: parent
    }
    Rectangle {
        id: backdrop

        anchors.fill: parent
        color: Theme.outline
    }
    DialogFrame {
        id: frame

        glyph: "star"

        Paragraph {
            id: first

            centered: true
        }
        Paragraph {
            id: second

            centered: true
            color: Theme.textMuted
        }
        Button {
            id: rate

            Layout.fillWidth: true
            glyph: "star"
        }
        ButtonRow {
            Button {
                id: later

                kind: Button.Secondary
            }
            Button {
                id: never

                kind: Button.Secondary
            }
        }
    }
}
