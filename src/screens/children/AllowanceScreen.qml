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
            scale: Math.min(1, (room.height - 69) / height, room.width / (width * 1.3))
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

                        Layout.preferredWidth: Theme.avatarSize
                        Layout.preferredHeight: Layout.preferredWidth
                        textKey: "ALLOWANCE_SCREEN_CHANGE_PICTURE"
                        Accessible.role: Accessible.Button
                        Accessible.name: text

                        ChildPicture {
                            id: avatar

                            anchors.fill: parent
                        }
                        Box {
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            width: Theme.iconSizeMedium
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

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0

                        Label {
                            id: totalCaption

                            Layout.fillWidth: true
                            size: Theme.captionSize
                            color: Theme.textMuted
                        }
                        Label {
                            id: totalLabel

                            size: Theme.titleSize
                            bold: true
                        }
                    }
                    // The balance keeps the width of its text; beside a long one the button narrows, and its
                    // caption shrinks.
                    Button {
                        id: goalsButton

                        kind: Button.Secondary
                        glyph: "savings"
                        Layout.fillWidth: true
                        Layout.minimumWidth: Theme.touchSize
                        Layout.preferredWidth: Math.min(implicitWidth, Theme.fieldWidthWide)
                        Layout.maximumWidth: Layout.preferredWidth
                    }
                }
                Flickable {
                    id: accountsArea

                    Layout.fillWidth: true
                    // Room under the tiles for their shadows, which the clip would otherwise cut.
                    Layout.preferredHeight: implicitHeight + Theme.borderWidth + Theme.lineWidth
                    contentWidth: accountsFlow.implicitWidth
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    flickableDirection: Flickable.HorizontalFlick

                    Row {
                        id: accountsFlow

                        spacing: Theme.spaceSmall
                    }
                    // A tile cut by the card's edge fades into the card, so that it reads as more to scroll to
                    // rather than as clipped. It rides along with the view and goes at the end of the row.
                    EdgeFade {
                        x: accountsArea.contentX + accountsArea.width - width
                        height: accountsArea.height
                        visible: accountsArea.contentX < accountsArea.contentWidth - accountsArea.width - 1
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 0

                // A long caption makes the whole row's captions smaller, not just its own.
                ShrinkGroup { id: actionCaptions }
                ActionButton {
                    id: choresButton

                    Layout.fillWidth: true
                    shrinkGroup: actionCaptions
                    accent: Theme.sunTint
                }
                ActionButton {
                    id: approveButton

                    Layout.fillWidth: true
                    shrinkGroup: actionCaptions
                }
                ActionButton {
                    id: ledgerButton

                    Layout.fillWidth: true
                    shrinkGroup: actionCaptions
                    glyph: "receipt_long"
                }
                ActionButton {
                    id: graphButton

                    Layout.fillWidth: true
                    shrinkGroup: actionCaptions
                    glyph: "show_chart"
                }
                ActionButton {
                    id: spendButton

                    Layout.fillWidth: true
                    shrinkGroup: actionCaptions
                    glyph: "shopping_cart"
                    accent: Theme.sky
                }
                ActionButton {
                    id: rewardButton

                    Layout.fillWidth: true
                    shrinkGroup: actionCaptions
                    glyph: "redeem"
                    accent: Theme.leaf
                }
                ActionButton {
                    id: punishButton

                    Layout.fillWidth: true
                    shrinkGroup: actionCaptions
                    glyph: "remove_circle_outline"
                    accent: Theme.dangerTint
                }
            }
        }
        // The room: the chore's mess or its tidy state behind the robot, the next chore at its foot.
        Item {
            id: room

            Layout.fillWidth: true
            Layout.fillHeight: true
            // The robot walks in from beyond the room's edge; outside the room it would stand over whatever is
            // beside the screen, as the form that the screen slides in over.
            clip: true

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
            // As high as the robot stands, so that it stays on the floor when the room above it grows or shrinks.
            Item {
                id: stage

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 700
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
