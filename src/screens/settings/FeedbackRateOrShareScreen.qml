import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Settings

// Glad to hear it: rate Kelvo in the store, or write to us.
FeedbackRateOrShareScreenBase {
    id: screen

    weAreHappy: happy
    pleaseShare: share
    rateTheApp: rate
    writeToUs: write

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    ScrollPage {
        anchors.fill: parent
        spacing: Theme.margin

        IconDisc {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.spaceLarge
            implicitWidth: Theme.heroSize
            color: Theme.sunTint
            iconColor: Theme.orange
            glyph: "favorite"
        }
        Heading {
            id: happy

            centered: true
        }
        Card {
            spacing: Theme.space

            Paragraph {
                id: share

                centered: true
            }
            Button { id: rate; Layout.fillWidth: true; glyph: "star" }
            Button { id: write; Layout.fillWidth: true; glyph: "mail"; kind: Button.Secondary }
        }
    }
}
