import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Robot
import Kelvo.ChoreEditor

// A chore group on a card: its theme, name, what it is worth and how often it comes, the menu button, and a box for
// each child on the right. A tap on the card opens its description and photo below. Where the boxes would leave the
// words too little room, as on a phone, the words take the card's whole width and the boxes stand in a row beneath.
MultiChoreAssignItemBase {
    id: row

    readonly property bool stacked: width - stripWidth < Theme.stackWidth

    mainFader: fader
    editFader: editHolder
    expander: dots
    picture: photo
    paused: pausedMark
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
    checkBoxesParent: boxes
    checkBoxTemplate: Component { MultiChoreColumnCheckBox {} }
    implicitHeight: card.height
    height: implicitHeight
    Component.onCompleted: {
        expandButton.Clicked.connect(row.OnExpandClicked)
        photoButton.Clicked.connect(row.OnPictureClick)
    }

    CardBackground {
        id: card

        width: parent.width
        height: Math.max(column.implicitHeight, Theme.controlHeight) + 2 * Theme.spaceSmall

        Item {
            id: fader

            x: Theme.spaceSmall
            y: Theme.spaceSmall
            width: parent.width - (row.stacked ? Theme.spaceSmall : row.stripWidth) - Theme.spaceSmall
            height: column.implicitHeight

            ButtonBase {
                id: expandButton

                anchors.fill: parent
                anchors.margins: -Theme.spaceTiny
                textKey: "CHORE_ITEM_MORE"

                Box {
                    anchors.fill: parent
                    radius: Theme.radiusSmall
                    color: expandButton.pressed ? Theme.tint : Theme.clear
                }
            }
            ColumnLayout {
                id: column

                width: parent.width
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

                        RowLayout {
                            Layout.fillWidth: true
                            spacing: Theme.spaceTiny

                            Label {
                                id: nameLabel

                                Layout.fillWidth: true
                                bold: true
                                wrap: true
                                maximumLineCount: 2
                            }
                            Icon {
                                id: pausedMark

                                visible: false
                                text: "pause_circle_outline"
                                color: Theme.orange
                                size: Theme.iconSizeSmall
                            }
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
                                wrap: true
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
                    Item {
                        id: editHolder

                        Layout.preferredWidth: Theme.touchSize
                        Layout.preferredHeight: Theme.touchSize
                        Layout.alignment: Qt.AlignTop

                        IconButton {
                            id: edit

                            anchors.fill: parent
                            glyph: "more_vert"
                            textKey: "MULTICHORE_ASSIGN_SCREEN_ROW_MENU"
                        }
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
                Item {
                    id: foot

                    // Stacked, the dots keep to the room left of the boxes, on the boxes' line.
                    Layout.alignment: row.stacked ? Qt.AlignLeft : Qt.AlignHCenter
                    Layout.leftMargin: row.stacked ? Math.max(0, (column.width - row.stripWidth - width) / 2) : 0
                    Layout.preferredWidth: Theme.tileSize
                    Layout.preferredHeight: row.stacked ? Theme.controlHeight : Theme.spaceLarge

                    ExpanderDots {
                        id: dots

                        anchors.centerIn: parent
                    }
                }
            }
        }
        Item {
            anchors.right: parent.right
            y: row.stacked ? fader.y + foot.y : 0
            width: row.stripWidth
            height: row.stacked ? Theme.controlHeight : parent.height
            clip: true

            Row {
                id: boxes

                y: row.stacked ? 0 : Theme.spaceSmall + (Theme.touchSize - Theme.controlHeight) / 2 + Theme.spaceTiny
            }
            // The columns scrolled off either side fade into the card, as the names above them do.
            EdgeFade {
                objectName: "moreLeft"
                leading: true
                width: Theme.space
                height: parent.height
                visible: boxes.x < -1
            }
            EdgeFade {
                objectName: "moreRight"
                x: parent.width - width
                width: Theme.space
                height: parent.height
                visible: boxes.x + boxes.width > parent.width + 1
            }
        }
    }
}
