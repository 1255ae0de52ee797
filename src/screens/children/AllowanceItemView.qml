import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Robot
import Kelvo.Children

// A child on the home list: a card with the picture, the name, the lines about today and the money at the right.
// The richest child's picture wears a rosette.
AllowanceItemViewBase {
    id: row

    picture: avatar
    maxMark: rosette
    name: nameLabel
    total: totalLabel
    punishStatus: punishLabel
    choresStatus: choresLabel
    unapprovedStatus: unapprovedLabel
    button: card
    fader: content
    implicitHeight: Math.max(avatar.height, lines.implicitHeight) + 2 * Theme.space

    CardButton {
        id: card

        anchors.fill: parent
        text: nameLabel.text
        selected: row.selected
    }
    Item {
        id: content

        anchors.fill: parent
        anchors.leftMargin: Theme.space
        anchors.rightMargin: Theme.margin

        ChildPicture {
            id: avatar

            width: Theme.avatarSize
            height: width
            anchors.verticalCenter: parent.verticalCenter
        }
        Picture {
            id: rosette

            x: avatar.x + avatar.width - width * 0.75
            y: avatar.y - height * 0.2
            width: Theme.iconSizeLarge
            height: width
            source: "pictures/ribbon.svg"
        }
        ColumnLayout {
            id: lines

            anchors.left: avatar.right
            anchors.leftMargin: Theme.space
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spaceTiny

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceSmall

                Label {
                    id: nameLabel

                    Layout.fillWidth: true
                    size: Theme.headingSize
                    bold: true
                }
                Label {
                    id: totalLabel

                    size: Theme.titleSize
                    bold: true
                }
            }
            StatusLine {
                id: punishLabel

                glyph: "block"
                color: Theme.danger
            }
            StatusLine {
                id: choresLabel

                glyph: "cleaning_services"
                color: Theme.buttonPressed
            }
            StatusLine {
                id: unapprovedLabel

                glyph: "pending_actions"
                color: Theme.orangeText
            }
        }
    }
}
