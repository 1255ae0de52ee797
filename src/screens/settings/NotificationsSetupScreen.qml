import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Settings

// Why Kelvo sends notifications: a bell, a heading, two short paragraphs and Continue.
NotificationsSetupScreenBase {
    id: screen

    caption: title
    infoFirst: first
    infoSecond: second
    continueButton: go

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ScrollPage {
            spacing: Theme.margin

            Item { Layout.preferredHeight: Theme.spaceLarge }
            IconDisc {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: Theme.heroSize
                color: Theme.sunTint
                iconColor: Theme.orange
                glyph: "notifications_active"
            }
            Heading {
                id: title

                centered: true
            }
            Card {
                spacing: Theme.space

                Paragraph {
                    id: first

                    centered: true
                }
                Paragraph {
                    id: second

                    centered: true
                    color: Theme.textMuted
                }
            }
        }
        ActionBar {
            Button {
                id: go

                glyph: "arrow_forward"
            }
        }
    }
}
