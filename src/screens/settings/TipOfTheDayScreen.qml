import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Settings

// Today's tip on a card over the dimmed app: a light bulb, the tip, back and forth, and whether tips come at start-up.
TipOfTheDayScreenBase {
    id: screen

    dialogPanel: frame
    background: backdrop
    dlgTitle: frame.titleLabel
    tip: tipText
    showOnStartupToggle: startupRow
    previous: back
    next: forth
    close: closeButton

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

        Picture {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: Theme.pictureSizeSmall
            implicitHeight: implicitWidth
            source: "pictures/tip.svg"
        }
        Paragraph {
            id: tipText

            Layout.minimumHeight: 4 * Theme.bodySize
            centered: true
        }
        ButtonRow {
            Button {
                id: back

                kind: Button.Secondary
                glyph: "chevron_left"
            }
            Button {
                id: forth

                glyph: "chevron_right"
            }
        }
        SwitchRow {
            id: startupRow

            Layout.leftMargin: -Theme.margin
            Layout.rightMargin: -Theme.margin
            glyph: "lightbulb"
        }
    }
    PromptCloseButton {
        id: closeButton

        card: frame
        textKey: "PROMPT_SCREEN_CLOSE"
    }
}
