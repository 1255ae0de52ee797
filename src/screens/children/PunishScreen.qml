import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Ledger
import Kelvo.Children

// Deduct or withhold: two tiles choose the way, each with its own panel under them, then what it is for and Apply.
PunishScreenBase {
    id: screen

    name: heading.nameLabel
    optionToggle: options
    withholdButton: withholdTile
    deductButton: deductTile
    withholdPanel: withholdCard
    withholdText: unitLabel
    withholdUp: upButton
    withholdDown: downButton
    withholdValue: countLabel
    deductPanel: deductCard
    accountSelectTitle: accountField.captionLabel
    accountSelect: picker
    deductTitle: amountField.captionLabel
    deductValue: amount
    description: why
    whereToFindEvent: whereLabel
    applyButton: apply

    ImageSwapToggleGroup {
        id: options

        toggles: [deductTile, withholdTile]
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ScrollPage {
            spacing: Theme.spaceLarge
            movesFields: true

            MoneyHeading {
                id: heading

                glyph: "remove_circle_outline"
                tint: Theme.dangerTint
                accent: Theme.danger
            }
            ButtonRow {
                spacing: Theme.space

                ImageSwapToggle {
                    id: deductTile

                    glyph: "money_off"
                }
                ImageSwapToggle {
                    id: withholdTile

                    glyph: "event_busy"
                }
            }
            // One card for either way and what it is for, as the other money screens keep their note.
            Card {
                spacing: Theme.spaceLarge

                ColumnLayout {
                    id: deductCard

                    Layout.fillWidth: true
                    spacing: Theme.spaceLarge

                    FormField {
                        id: accountField

                        ExtraAccountDropDown { id: picker }
                    }
                    FormField {
                        id: amountField

                        AmountField {
                            id: amount

                            keyboardIMEAction: TQ_RichInputFieldBase.Next
                        }
                    }
                }
                ColumnLayout {
                    id: withholdCard

                    Layout.fillWidth: true
                    spacing: Theme.space

                    Label {
                        id: unitLabel

                        Layout.fillWidth: true
                        size: Theme.captionSize
                        bold: true
                        wrap: true
                        centered: true
                        color: Theme.textMuted
                    }
                    RowLayout {
                        Layout.alignment: Qt.AlignHCenter
                        spacing: Theme.spaceLarge

                        IconButton {
                            id: downButton

                            glyph: "remove"
                            fill: Theme.tint
                            enabled: countLabel.text !== "0"
                        }
                        Label {
                            id: countLabel

                            Layout.minimumWidth: Theme.tileSize
                            size: Theme.displaySize
                            bold: true
                            centered: true
                            color: Theme.buttonPressed
                        }
                        IconButton {
                            id: upButton

                            glyph: "add"
                            fill: Theme.tint
                        }
                    }
                }
                TQ_RichInputField {
                    id: why

                    Layout.fillWidth: true
                    glyph: "edit_note"
                    characterLimit: 200
                }
            }
            Paragraph {
                id: whereLabel

                size: Theme.captionSize
                color: Theme.textMuted
                centered: true
            }
        }
        ActionBar {
            Button {
                id: apply

                glyph: "check"
            }
        }
    }
}
