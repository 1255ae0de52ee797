import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Robot
import Kelvo.Children

// A child's own screen: who and how much at the top, the buttons for everything else, and below them the room where
// the robot works, with the next chore on a card at the foot.
AllowanceScreenBase {
    id: screen

    picture: avatar
    pictureButton: avatarButton
    edit: editButton
    speak: speaker
    accountGoalsButton: goalsButton
    name: nameLabel
    payment: paymentLabel
    extraAccountsScrollElement: accountsArea
    extraAccountsParent: accountsFlow
    totalText: totalCaption
    totalBalance: totalLabel
    graph: graphButton
    chores: choresButton
    approve: approveButton
    ledger: ledgerButton
    spend: spendButton
    reward: rewardButton
    punish: punishButton
    chorePanel: choreCard
    choresIcon: choresButton
    approveIcon: approveButton
    choresIconOn: "assignment"
    choresIconOff: "assignment_late"
    approveIconOn: "thumb_up"
    approveIconOff: "thumb_up_off_alt"
    extraAccountTemplate: Component { AllowanceScreenExtraAccountPanel {} }
    themeBack: backPicture
    themeFront: frontPicture
    themeBackFader: backFader
    themeFrontFader: frontFader
    robotTemplate: Component {
        RobotGroup {
            // The robot keeps to the stage that it has, standing a little above its foot.
            scale: Math.min(1, (stage.height - 69) / height, stage.width / (width * 1.3))
        }
    }
    robotParent: stage

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.space

        ColumnLayout {
            Layout.fillWidth: true
            Layout.maximumWidth: Theme.pageWidth
            Layout.alignment: Qt.AlignHCenter
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            Layout.topMargin: Theme.space
            spacing: Theme.space

            Card {
                spacing: Theme.space

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.space

                    ButtonBase {
                        id: avatarButton

                        Layout.preferredWidth: 1.6 * Theme.touchSize
                        Layout.preferredHeight: Layout.preferredWidth
                        textKey: "ALLOWANCE_SCREEN_CHANGE_PICTURE"
                        Accessible.role: Accessible.Button
                        Accessible.name: text

                        ChildPicture {
                            id: avatar

                            anchors.fill: parent
                        }
                        Rectangle {
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            width: Theme.iconSize * 0.8
                            height: width
                            radius: width / 2
                            color: avatarButton.pressed ? Theme.buttonPressed : Theme.buttonNormal
                            border.width: Theme.borderWidth
                            border.color: Theme.backgroundLight

                            Icon {
                                anchors.centerIn: parent
                                text: "photo_camera"
                                color: Theme.textOnDark
                                size: parent.width * 0.5
                            }
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: Theme.spaceTiny

                        Label {
                            id: nameLabel

                            Layout.fillWidth: true
                            size: Theme.titleSize
                            bold: true
                            shrink: true
                        }
                        Label {
                            id: paymentLabel

                            Layout.fillWidth: true
                            color: Theme.textMuted
                        }
                    }
                    SpeakerButton {
                        id: speaker

                        Layout.preferredWidth: Theme.touchSize
                        Layout.preferredHeight: Theme.touchSize
                    }
                    IconButton {
                        id: editButton

                        glyph: "edit"
                    }
                }
                Divider { Layout.fillWidth: true }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.space

                    Label {
                        id: totalCaption

                        Layout.fillWidth: true
                        size: Theme.headingSize
                        color: Theme.textMuted
                    }
                    Label {
                        id: totalLabel

                        size: Theme.displaySize * 0.8
                        bold: true
                    }
                }
                Flickable {
                    id: accountsArea

                    Layout.fillWidth: true
                    Layout.preferredHeight: implicitHeight
                    contentHeight: accountsFlow.implicitHeight
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds

                    Flow {
                        id: accountsFlow

                        width: accountsArea.width
                        spacing: Theme.spaceSmall
                    }
                }
                RowButton {
                    id: goalsButton

                    glyph: "savings"
                }
            }
            GridLayout {
                Layout.fillWidth: true
                columns: 4
                columnSpacing: Theme.spaceSmall
                rowSpacing: Theme.spaceSmall

                TileButton {
                    id: choresButton

                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    accent: Theme.sunTint
                }
                TileButton {
                    id: approveButton

                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    accent: Theme.tint
                }
                TileButton {
                    id: ledgerButton

                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    glyph: "receipt_long"
                    accent: Theme.tint
                }
                TileButton {
                    id: graphButton

                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    glyph: "show_chart"
                    accent: Theme.tint
                }
                TileButton {
                    id: spendButton

                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    glyph: "shopping_cart"
                    accent: Theme.sky
                }
                TileButton {
                    id: rewardButton

                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    glyph: "redeem"
                    accent: Theme.leaf
                }
                TileButton {
                    id: punishButton

                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    glyph: "remove_circle_outline"
                    accent: Theme.dangerTint
                }
            }
        }
        // The room: the chore's mess or its tidy state behind the robot, the next chore at its foot.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Item {
                id: backFader

                anchors.fill: parent

                Picture {
                    id: backPicture

                    anchors.fill: parent
                    crop: true
                }
            }
            Item {
                id: frontFader

                anchors.fill: parent
                opacity: 0

                Picture {
                    id: frontPicture

                    anchors.fill: parent
                    crop: true
                }
            }
            Item {
                id: stage

                anchors.fill: parent
            }
            AllowanceChorePanel {
                id: choreCard

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.leftMargin: Theme.margin
                anchors.rightMargin: Theme.margin
                height: implicitHeight
            }
        }
    }
}
