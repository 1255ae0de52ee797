import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Robot
import Kelvo.Chores

// A chore of the day on a card: its theme, name, what it pays and when it is due, its picture, a speak button and
// the box to tick it off. The description opens below.
ChoreEventItemBase {
    id: row

    mainFader: fader
    expander: dots
    thumb: thumbPicture
    done: doneBox
    camera: cameraMark
    picture: chorePhoto
    title: titleLabel
    details: detailsLabel
    reward: rewardLabel
    dueDate: dueLabel
    speak: speaker
    iconRequired: requiredIcon
    iconReward: rewardIcon
    iconUpForGrabs: grabsIcon
    implicitHeight: card.height
    height: implicitHeight
    Component.onCompleted: {
        photoButton.Clicked.connect(row.OnPictureClick)
        expandButton.Clicked.connect(row.OnExpandClicked)
    }

    Item {
        id: fader

        anchors.fill: parent

        CardBackground {
            id: card

            width: parent.width
            height: column.implicitHeight + 2 * Theme.space

            ColumnLayout {
                id: column

                anchors.fill: parent
                anchors.margins: Theme.space
                spacing: Theme.spaceSmall

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.space

                    Picture {
                        id: thumbPicture

                        Layout.preferredWidth: Theme.photoSize
                        Layout.preferredHeight: Layout.preferredWidth
                        Layout.alignment: Qt.AlignTop
                        radius: Theme.radiusSmall
                        crop: true
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: Theme.spaceTiny

                        Label {
                            id: titleLabel

                            Layout.fillWidth: true
                            size: Theme.bodySize
                            bold: true
                            wrap: row.titleWraps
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
                                id: rewardLabel

                                Layout.fillWidth: true
                                size: Theme.captionSize
                                color: Theme.textMuted
                            }
                        }
                        Label {
                            id: dueLabel

                            Layout.fillWidth: true
                            visible: text !== ""
                            size: Theme.captionSize
                            color: Theme.orangeText
                        }
                    }
                    ButtonBase {
                        id: photoButton

                        Layout.preferredWidth: Theme.touchSize
                        Layout.preferredHeight: Theme.touchSize
                        visible: chorePhoto.hasPhoto
                        textKey: "CHORE_ITEM_PICTURE"

                        RemotePicture {
                            id: chorePhoto

                            anchors.fill: parent
                            radius: Theme.radiusSmall
                            crop: true
                        }
                    }
                    SpeakerButton {
                        id: speaker

                        Layout.preferredWidth: Theme.touchSizeSmall
                        Layout.preferredHeight: Layout.preferredWidth
                    }
                    Item {
                        Layout.preferredWidth: doneBox.implicitWidth
                        Layout.preferredHeight: doneBox.implicitHeight

                        CheckBox {
                            id: doneBox

                            showText: false
                            boxSize: Theme.iconSizeLarge
                            textKey: "CHORE_ITEM_DONE"
                        }
                        Icon {
                            id: cameraMark

                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            text: "photo_camera"
                            color: Theme.buttonNormal
                            size: Theme.iconSizeSmall
                            opacity: 0
                        }
                    }
                }
                Label {
                    id: detailsLabel

                    Layout.fillWidth: true
                    Layout.preferredHeight: implicitHeight * row.expansion
                    visible: row.expansion > 0
                    opacity: Math.min(1, row.expansion)
                    wrap: true
                    color: Theme.textMuted
                }
                ButtonBase {
                    id: expandButton

                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: Theme.tileSize
                    Layout.preferredHeight: Theme.spaceLarge
                    Layout.topMargin: -Theme.spaceSmall
                    Layout.bottomMargin: -Theme.spaceSmall
                    visible: row.canExpand
                    textKey: "CHORE_ITEM_MORE"

                    ExpanderDots {
                        id: dots

                        anchors.centerIn: parent
                    }
                }
            }
        }
    }
}
