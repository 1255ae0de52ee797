import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Framework

// The app's name, a drawing of a lost connection, a word on what happened and one big button to try again.
ReconnectScreenBase {
    id: screen

    appTitleText: title
    messsagText: message
    reconnect: retry

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    ScrollPage {
        anchors.fill: parent
        fill: true
        spacing: Theme.margin

        Item { Layout.fillHeight: true }
        IconDisc {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: Theme.heroSize
            glyph: "cloud_off"
        }
        Label {
            id: title

            Layout.fillWidth: true
            markup: true
            size: Theme.titleSize
            bold: true
            centered: true
            color: Theme.buttonPressed
        }
        Card {
            spacing: Theme.margin

            Paragraph {
                id: message

                markup: true
                centered: true
            }
            Button {
                id: retry

                Layout.fillWidth: true
                glyph: "refresh"
            }
        }
        Item { Layout.fillHeight: true }
    }
}
