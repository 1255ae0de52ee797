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
    // Laid out as the other set-up steps are, so that the steps don't jump about: the picture near the top, the
    // button in the strip at the foot.
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ScrollPage {
            spacing: Theme.margin

            Item { Layout.preferredHeight: Theme.spaceLarge }
            Item {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: Theme.heroSize
                implicitHeight: implicitWidth

                Box {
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
            Heading {
                id: title

                centered: true
            }
            Card {
                Paragraph {
                    id: about

                    centered: true
                }
            }
        }
        ActionBar {
            Button {
                id: createButton

                glyph: "dialpad"
            }
        }
    }
}
