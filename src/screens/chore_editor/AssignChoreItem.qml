import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Robot
import Kelvo.ChoreEditor

// A chore of the child on a card: theme, name, what it is worth and when it comes, the edit button, and below, on
// a tap of the dots, its description and photo. A long press lifts the card to move it.
AssignChoreItemBase {
    id: row

    fader: body
    expander: dots
    picture: photo
    thumb: thumbPicture
    name: nameLabel
    description: descriptionLabel
    status: statusLabel
    schedule: scheduleLabel
    detailsPanel: details
    iconRequired: requiredIcon
    iconReward: rewardIcon
    iconUpForGrabs: grabsIcon
    editButton: edit
    implicitHeight: column.implicitHeight + 2 * Theme.spaceSmall
    Component.onCompleted: {
        expandButton.Clicked.connect(row.OnExpandClicked)
        photoButton.Clicked.connect(row.OnPictureClick)
    }

    LongPressGesture { anchors.fill: parent }
    Item {
        id: body

        anchors.fill: parent

        CardBackground { anchors.fill: parent }
        ColumnLayout {
            id: column

            x: Theme.spaceSmall
            y: Theme.spaceSmall
            width: parent.width - 2 * Theme.spaceSmall
            spacing: Theme.spaceTiny

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceSmall

                Picture {
                    id: thumbPicture

                    Layout.preferredWidth: Theme.touchSize
                    Layout.preferredHeight: Layout.preferredWidth
                    Layout.alignment: Qt.AlignTop
                    radius: Theme.radiusSmall
                    crop: true
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0

                    Label {
                        id: nameLabel

                        Layout.fillWidth: true
                        bold: true
                        wrap: true
                        maximumLineCount: 2
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.spaceTiny

                        Icon {
                            id: requiredIcon

                            visible: false
                            text: "task_alt"
                            color: Theme.buttonNormal
                            size: Theme.iconSizeSmall
                        }
                        Icon {
                            id: rewardIcon

                            visible: false
                            text: "star"
                            color: Theme.orange
                            size: Theme.iconSizeSmall
                        }
                        Icon {
                            id: grabsIcon

                            visible: false
                            text: "front_hand"
                            color: Theme.coral
                            size: Theme.iconSizeSmall
                        }
                        Label {
                            id: statusLabel

                            Layout.fillWidth: true
                            size: Theme.captionSize
                            color: Theme.textMuted
                        }
                    }
                    Label {
                        id: scheduleLabel

                        Layout.fillWidth: true
                        size: Theme.captionSize
                        color: Theme.textMuted
                        wrap: true
                    }
                }
                Icon {
                    Layout.alignment: Qt.AlignVCenter
                    text: "drag_handle"
                    color: Theme.textMuted
                }
                IconButton {
                    id: edit

                    Layout.alignment: Qt.AlignTop
                    glyph: "edit"
                    textKey: "COMMON_EDIT"
                }
            }
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: row.detailsHeight
                visible: row.detailsHeight > 0
                clip: true

                ColumnLayout {
                    id: details

                    // Measured while folded away, when its holder has no width of its own yet.
                    width: column.width
                    spacing: Theme.spaceSmall

                    Paragraph {
                        id: descriptionLabel

                        Layout.fillWidth: true
                        visible: text !== ""
                        color: Theme.textMuted
                    }
                    ButtonBase {
                        id: photoButton

                        Layout.preferredWidth: Theme.pictureSizeSmall
                        Layout.preferredHeight: Layout.preferredWidth
                        visible: photo.hasPhoto
                        textKey: "CHORE_ITEM_PICTURE"

                        RemotePicture {
                            id: photo

                            anchors.fill: parent
                            radius: Theme.radiusSmall
                            crop: true
                        }
                    }
                }
            }
            ButtonBase {
                id: expandButton

                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Theme.tileSize
                Layout.preferredHeight: Theme.spaceLarge
                textKey: "CHORE_ITEM_MORE"

                Box {
                    anchors.fill: parent
                    radius: height / 2
                    color: expandButton.pressed ? Theme.tint : Theme.clear
                }
                ExpanderDots {
                    id: dots

                    anchors.centerIn: parent
                }
            }
        }
    }
}
