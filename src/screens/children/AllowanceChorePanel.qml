import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Robot
import Kelvo.Children

// The next chore, on a card that rises from the foot of the child's screen. The item is as high as the part of the
// card that shows, so the screen above gives it room as it slides.
AllowanceChorePanelBase {
    id: panel

    readonly property int gap: Theme.space

    mainFader: fader
    choreEventPanel: card
    expander: dots
    thumb: thumbPicture
    title: titleLabel
    done: doneBox
    camera: cameraMark
    picture: chorePhoto
    details: detailsLabel
    reward: rewardLabel
    dueDate: dueLabel
    speak: speaker
    iconRequired: requiredIcon
    iconReward: rewardIcon
    iconUpForGrabs: grabsIcon
    implicitHeight: (card.height + gap) * slide
    clip: true
    Component.onCompleted: {
        photoButton.Clicked.connect(panel.OnPictureClick)
        expandButton.Clicked.connect(panel.OnExpandClicked)
    }

    Item {
        id: fader

        width: parent.width
        height: card.height

        CardBackground {
            id: card

            width: parent.width
            height: column.implicitHeight + 2 * Theme.space
            color: Theme.backgroundLight
            border.width: Theme.borderWidth
            border.color: Theme.sun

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
                            wrap: panel.titleWraps
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: Theme.spaceTiny

                            Icon {
                                id: requiredIcon

                                text: "task_alt"
                                color: Theme.buttonNormal
                                size: Theme.iconSizeSmall
                            }
                            Icon {
                                id: rewardIcon

                                text: "star"
                                color: Theme.orange
                                size: Theme.iconSizeSmall
                            }
                            Icon {
                                id: grabsIcon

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
                        textKey: "ALLOWANCE_SCREEN_CHORE_PICTURE"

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
                            textKey: "ALLOWANCE_SCREEN_CHORE_DONE"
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
                    Layout.preferredHeight: implicitHeight * panel.expansion
                    visible: panel.expansion > 0
                    opacity: panel.expansion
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
                    visible: panel.canExpand
                    textKey: "ALLOWANCE_SCREEN_CHORE_MORE"

                    ExpanderDots {
                        id: dots

                        anchors.centerIn: parent
                    }
                }
            }
        }
    }
}
