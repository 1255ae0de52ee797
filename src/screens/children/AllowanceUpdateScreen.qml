import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Robot
import Kelvo.Children

// The child's form: a section with the picture, the name and the two amounts, a section with the child's passcode,
// Delete for a child that exists, and Save at the foot.
AllowanceUpdateScreenBase {
    id: screen

    deleteButton: removeButton
    mainToggleGroup: sections
    nameImageToggle: nameSection
    childPasscodeToggle: passcodeSection
    nameInfo: nameField
    picture: childPicture
    pictureButton: pictureTap
    picTapInfo: tapLabel
    picTapInfoButton: tapLabelButton
    titleAllowance: allowanceCaption.captionLabel
    allowanceInfo: allowanceField
    titleTotal: totalCaption.captionLabel
    totalInfo: totalField
    passcodePanel: passcodeRow
    passcodeEnabler: passcodeRow
    passcodeButton: passcodeRow
    biometricEnabledPanel: biometricPanel
    biometricEnabledText: biometricLabel
    biometricDisableButton: biometricButton
    recoverPasscodes: recoverButton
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

            ExpandableToggleGroup {
                id: sections

                toggles: [nameSection, passcodeSection]
            }
            ExpandableToggle {
                id: nameSection

                glyph: "face"

                Item {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: Theme.spaceSmall
                    implicitWidth: Theme.heroSize
                    implicitHeight: implicitWidth

                    ChildPicture {
                        id: childPicture

                        anchors.fill: parent
                    }
                    ButtonBase {
                        id: pictureTap

                        anchors.fill: parent
                        Accessible.role: Accessible.Button
                        Accessible.name: text
                    }
                    IconDisc {
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        implicitWidth: Theme.touchSizeSmall
                        color: Theme.sun
                        iconColor: Theme.outline
                        glyph: "photo_camera"
                    }
                }
                Label {
                    id: tapLabel

                    Layout.fillWidth: true
                    centered: true
                    size: Theme.captionSize
                    color: Theme.buttonPressed

                    ButtonBase {
                        id: tapLabelButton

                        anchors.centerIn: parent
                        width: Math.max(parent.implicitWidth, Theme.touchSize)
                        height: Theme.touchSize
                        text: tapLabel.text
                        Accessible.role: Accessible.Button
                        Accessible.name: text
                    }
                }
                TQ_RichInputField {
                    id: nameField

                    glyph: "badge"
                    characterLimit: 40
                    contentType: TQ_RichInputFieldBase.Name
                    keyboardIMEAction: TQ_RichInputFieldBase.Next
                }
                ButtonRow {
                    spacing: Theme.space

                    FormField {
                        id: allowanceCaption

                        AmountField { id: allowanceField }
                    }
                    FormField {
                        id: totalCaption

                        AmountField {
                            id: totalField

                            allowNegativeValue: true
                        }
                    }
                }
                Item { Layout.preferredHeight: Theme.spaceTiny }
            }
            ExpandableToggle {
                id: passcodeSection

                glyph: "lock"
                padded: false

                SwitchRow {
                    id: passcodeRow

                    glyph: "pin"
                    flipsOnTap: false
                }
                Item {
                    id: biometricPanel

                    Layout.fillWidth: true
                    implicitHeight: biometricLine.implicitHeight + Theme.spaceSmall

                    RowLayout {
                        id: biometricLine

                        anchors.fill: parent
                        anchors.leftMargin: Theme.margin
                        anchors.rightMargin: Theme.margin
                        spacing: Theme.space

                        Icon {
                            text: "fingerprint"
                            color: Theme.buttonNormal
                        }
                        Label {
                            id: biometricLabel

                            Layout.fillWidth: true
                            wrap: true
                            size: Theme.captionSize
                        }
                        Button {
                            id: biometricButton

                            kind: Button.Secondary
                        }
                    }
                }
                Divider { Layout.fillWidth: true }
                RowButton {
                    id: recoverButton

                    glyph: "mail_outline"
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
