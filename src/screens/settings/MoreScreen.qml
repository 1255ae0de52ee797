import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Settings

// The credits: who made Kelvo, and what it is made with, each under its licence.
MoreScreenBase {
    id: screen

    creditsButton: heading
    creditsPanel: credits
    teamPanel: team
    pellDescription: design
    mirelDescription: art

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    ScrollPage {
        anchors.fill: parent
        spacing: Theme.margin

        Picture {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.space
            implicitWidth: Theme.pictureSize
            implicitHeight: implicitWidth
            source: "pictures/robot_hello.svg"
        }
        Heading {
            id: heading

            centered: true
        }
        ColumnLayout {
            id: credits

            Layout.fillWidth: true
            spacing: Theme.margin
            visible: false

            Card {
                id: team

                spacing: Theme.space

                Paragraph { id: design }
                Paragraph { id: art; color: Theme.textMuted }
                Button {
                    Layout.fillWidth: true
                    kind: Button.Secondary
                    glyph: "public"
                    textKey: "MORE_SCREEN_WEB_SITE"
                    Component.onCompleted: Clicked.connect(screen.PressedTolvane)
                }
            }
            Card {
                spacing: Theme.space

                Label {
                    Layout.fillWidth: true
                    bold: true
                    textKey: "MORE_SCREEN_MADE_WITH"
                }
                Paragraph {
                    markup: true
                    textKey: "MORE_SCREEN_FONTS"

                    RichTextHyperlinks {
                        onOnLinkClicked: (label, link) => screen.OnHyperlinkClicked(link)
                    }
                }
                Paragraph {
                    markup: true
                    textKey: "MORE_SCREEN_LIBRARIES"

                    RichTextHyperlinks {
                        onOnLinkClicked: (label, link) => screen.OnHyperlinkClicked(link)
                    }
                }
            }
        }
    }
}
