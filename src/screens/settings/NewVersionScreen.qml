import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Settings

// A card over the dimmed app that tells of a new version, with What's new and Update.
NewVersionScreenBase {
    id: screen

    dialogPanel: frame
    background: backdrop
    titleText: frame.titleLabel
    message: text
    whatsNew: notes
    upgrade: update
    close: closeButton

    InputBlocker {
        anchors.fill: parent
    }
    Rectangle {
        id: backdrop

        anchors.fill: parent
        color: Theme.scrim
    }
    DialogFrame {
        id: frame

        glyph: "system_update"

        Paragraph {
            id: text

            centered: true
        }
        ButtonRow {
            Button {
                id: notes

                kind: Button.Secondary
                glyph: "article"
            }
            Button {
                id: update

                glyph: "download"
            }
        }
    }
    PromptCloseButton {
        id: closeButton

        card: frame
        textKey: "PROMPT_SCREEN_CLOSE"
    }
}
