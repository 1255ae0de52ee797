import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Framework

// A set-up step: a friendly lock, what the parental passcode is for, and the one button that makes it.
ParentalPasscodeScreenBase {
    id: screen

    caption: title
    info: about
    createPasscode: createButton

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    ScrollPage {
        anchors.fill: parent
        maximumWidth: Theme.dialogWidth
        fill: true
        spacing: Theme.spaceLarge

        Item { Layout.fillHeight: true }
        Item {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 3 * Theme.touchSize
            implicitHeight: implicitWidth

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: Theme.sunTint
            }
            IconDisc {
                anchors.centerIn: parent
                implicitWidth: parent.width * 0.62
                glyph: "lock"
                color: Theme.buttonNormal
                iconColor: Theme.textOnDark
            }
            IconDisc {
                x: parent.width * 0.68
                y: parent.height * 0.62
                implicitWidth: parent.width * 0.34
                glyph: "child_care"
                color: Theme.leaf
                iconColor: Theme.textOnDark
            }
        }
        Label {
            id: title

            Layout.fillWidth: true
            size: Theme.titleSize
            bold: true
            centered: true
            wrap: true
            color: Theme.buttonPressed
        }
        Card {
            Paragraph {
                id: about

                centered: true
            }
        }
        Button {
            id: createButton

            Layout.fillWidth: true
            glyph: "dialpad"
        }
        Item { Layout.fillHeight: true }
    }
}
