import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Children

// The account editor: the picture and the name in one card, the share of earnings in the next, the goal with its stop
// switch in the third, Delete under them and Save at the foot.
AdditionalAccountUpdateScreenBase {
    id: screen

    deleteButton: removeButton
    nameInfo: nameField
    picture: photo
    pictureButton: photoButton
    pictureInfo: photoHint
    pictureTitleButton: photoHintButton
    autoDepositToggle: depositSwitch
    autoDepositFader: depositLine
    autoDepositLabelText: depositLabel
    autoDepositPercent: depositField
    savingsGoalToggle: goalSwitch
    savingsGoalFader: goalLine
    savingsGoalLabelText: goalLabel
    savingsGoal: goalField
    stopAtGoalToggle: stopSwitch
    stopAtGoalFader: stopLine
    saveButton: save

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ScrollPage {
            spacing: Theme.space
            movesFields: true

            Card {
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.space

                    Item {
                        Layout.preferredWidth: Theme.avatarSize
                        Layout.preferredHeight: Layout.preferredWidth

                        IconDisc {
                            anchors.fill: parent
                            visible: photo.empty
                            glyph: "add_a_photo"
                            color: Theme.sunTint
                            iconColor: Theme.orange
                        }
                        Picture {
                            id: photo

                            anchors.fill: parent
                            crop: true
                            radius: width / 2
                        }
                        ButtonBase {
                            id: photoButton

                            anchors.fill: parent
                            textKey: "ADDITIONAL_ACCOUNT_UPDATE_SCREEN_ADD_PHOTO"
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: Theme.spaceTiny

                        TQ_RichInputField {
                            id: nameField

                            contentType: TQ_RichInputFieldBase.Name
                            characterLimit: 40
                        }
                        Label {
                            id: photoHint

                            Layout.fillWidth: true
                            Layout.leftMargin: Theme.spaceTiny
                            size: Theme.captionSize
                            color: Theme.buttonNormal
                            wrap: true

                            ButtonBase {
                                id: photoHintButton

                                anchors.fill: parent
                                text: photoHint.text
                            }
                        }
                    }
                }
            }
            Card {
                spacing: Theme.spaceSmall

                SwitchRow {
                    id: depositSwitch

                    Layout.leftMargin: -Theme.margin
                    Layout.rightMargin: -Theme.margin
                    glyph: "pie_chart"
                }
                RowLayout {
                    id: depositLine

                    Layout.fillWidth: true
                    spacing: Theme.space

                    Label {
                        id: depositLabel

                        Layout.fillWidth: true
                        wrap: true
                        color: Theme.textMuted
                    }
                    TQ_RichInputField {
                        id: depositField

                        Layout.fillWidth: false
                        // As wide as the goal's field below, so that the two values line up.
                        Layout.preferredWidth: Theme.fieldWidthWide
                        contentType: TQ_RichInputFieldBase.DecimalNumber
                        characterLimit: 6
                        centered: true
                    }
                }
            }
            Card {
                spacing: Theme.spaceSmall

                SwitchRow {
                    id: goalSwitch

                    Layout.leftMargin: -Theme.margin
                    Layout.rightMargin: -Theme.margin
                    glyph: "flag"
                }
                RowLayout {
                    id: goalLine

                    Layout.fillWidth: true
                    spacing: Theme.space

                    Label {
                        id: goalLabel

                        Layout.fillWidth: true
                        wrap: true
                        color: Theme.textMuted
                    }
                    AmountField {
                        id: goalField

                        Layout.fillWidth: false
                        Layout.preferredWidth: Theme.fieldWidthWide
                        formatsOnEndEdit: false
                        characterLimit: 10
                        onOnEndEdit: screen.OnSavingsGoalEndEdit()
                    }
                }
                Divider { Layout.fillWidth: true }
                Item {
                    id: stopLine

                    Layout.fillWidth: true
                    implicitHeight: stopSwitch.implicitHeight

                    SwitchRow {
                        id: stopSwitch

                        x: -Theme.margin
                        width: parent.width + 2 * Theme.margin
                        glyph: "pan_tool"
                    }
                }
            }
            Button {
                id: removeButton

                Layout.alignment: Qt.AlignHCenter
                kind: Button.Danger
                glyph: "delete_outline"
            }
        }
        ActionBar {
            Button {
                id: save

                glyph: "check"
            }
        }
    }
}
