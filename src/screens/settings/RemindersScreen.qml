import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Settings

// Four folding sections (parents' notices, children's notices, which children, options) and Save at the foot.
RemindersScreenBase {
    id: screen

    parentalNotificationsGroup: parentSection
    childNotificationsGroup: childSection
    selectChildrenGroup: childrenSection
    optionsGroup: optionsSection
    parentalHeading: parentInfo
    childHeading: childInfo
    selectChildrenHeading: childrenInfo
    parentalContent: parentRows
    childContent: childRows
    selectChildrenContent: receiverRows
    notificationSoundEnabler: soundRow
    saveButton: save
    reminderTypeTimesTemplate: Component {
        ReminderTypeTimesItemBase {
            id: kind

            Layout.fillWidth: true
            implicitHeight: kindColumn.implicitHeight
            title: kindTitle
            toggle: kindToggle
            timesParent: times
            reminderTimeItemTemplate: Component {
                ReminderTimeItemBase {
                    Layout.fillWidth: true
                    implicitHeight: timeLine.implicitHeight
                    hourDropDown: hour
                    minutesDropDown: minute
                    ampmDropDown: ampm
                    addButton: add
                    removeButton: remove

                    RowLayout {
                        id: timeLine

                        anchors.fill: parent
                        spacing: Theme.spaceTiny

                        DropDown { id: hour; Layout.preferredWidth: 1; Layout.minimumWidth: Theme.fieldWidthNarrow }
                        Label { text: ":"; bold: true; color: Theme.textMuted }
                        DropDown { id: minute; Layout.preferredWidth: 1; Layout.minimumWidth: Theme.fieldWidthNarrow }
                        // The half of the day takes what the line has left, as some languages name it at length.
                        DropDown {
                            id: ampm

                            Layout.fillWidth: true
                            Layout.minimumWidth: Theme.fieldWidthNarrow
                            Layout.maximumWidth: Theme.fieldWidth
                            shrinkCaption: true
                        }
                        IconButton { id: add; glyph: "add_circle"; textKey: "REMINDERS_SCREEN_ADD_TIME" }
                        IconButton { id: remove; glyph: "remove_circle"; textKey: "REMINDERS_SCREEN_REMOVE_TIME" }
                    }
                }
            }

            ColumnLayout {
                id: kindColumn

                width: parent.width
                spacing: 0

                SwitchRow {
                    id: kindToggle

                    glyph: "notifications"
                    text: kindTitle.text

                    Label { id: kindTitle; visible: false }
                }
                ColumnLayout {
                    id: times

                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.margin
                    Layout.bottomMargin: Theme.spaceSmall
                    spacing: Theme.spaceSmall
                }
            }
        }
    }
    reminderReceiverTemplate: Component {
        ReminderReceiverItemBase {
            Layout.fillWidth: true
            implicitHeight: receiverToggle.implicitHeight
            title: receiverTitle
            toggle: receiverToggle

            SwitchRow {
                id: receiverToggle

                anchors.fill: parent
                glyph: "child_care"
                text: receiverTitle.text

                Label { id: receiverTitle; visible: false }
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ScrollPage {
            spacing: Theme.space

            ExpandableToggleGroup {
                toggles: [parentSection, childSection, childrenSection, optionsSection]
            }
            ExpandableToggle {
                id: parentSection

                glyph: "supervisor_account"
                padded: false

                Paragraph {
                    id: parentInfo

                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.margin
                    color: Theme.textMuted
                }
                ColumnLayout {
                    id: parentRows

                    Layout.fillWidth: true
                    spacing: 0
                }
            }
            ExpandableToggle {
                id: childSection

                glyph: "child_care"
                padded: false

                Paragraph {
                    id: childInfo

                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.margin
                    color: Theme.textMuted
                }
                ColumnLayout {
                    id: childRows

                    Layout.fillWidth: true
                    spacing: 0
                }
            }
            ExpandableToggle {
                id: childrenSection

                glyph: "group"
                padded: false

                Paragraph {
                    id: childrenInfo

                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.margin
                    color: Theme.textMuted
                }
                ColumnLayout {
                    id: receiverRows

                    Layout.fillWidth: true
                    spacing: 0
                }
            }
            ExpandableToggle {
                id: optionsSection

                glyph: "tune"
                padded: false

                SwitchRow {
                    id: soundRow

                    glyph: "volume_up"
                }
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
