import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.ChoreEditor

// The chore editor: four folding sections (name and picture, the children in turn order, kind and reward, schedule
// with its preview), Delete under them and Save at the foot.
MultiChoreEditScreenBase {
    id: screen

    scrollrect: page
    titleInfo: heading
    mainToggleGroup: sections
    nameDescriptionToggle: nameSection
    assigneesToggle: childrenSection
    optionsToggle: optionsSection
    scheduleToggle: scheduleSection
    optionsNote: optionsSection.noteLabel
    scheduleNote: scheduleSection.noteLabel
    deleteButton: removeButton
    save: saveButton
    name: nameField
    description: descriptionField
    picture: photo
    pictureButton: photoButton
    pictureInfo: photoHint
    pictureTitleButton: photoHintButton
    themeSelector: themeDrop
    assigneesScrollList: assigneeList
    assigneesEmptyMessage: emptyHint
    reorderAssigneesMessage: reorderHint
    rewardHeaderBlock: rewardHeader
    selectAssignees: chooseButton
    dragIndicatorTemplate: Component { ScrollDragIndicator {} }
    pauseChore: pauseSwitch
    required: requiredRow
    reward: rewardRow
    upForGrabs: grabsRow
    choreValueFader: difficultyBlock
    choreValue: difficultyValue
    choreValueSlider: difficultySlider
    rewardPanel: rewardBlock
    rewardValue: rewardField
    rewardVariousOverlay: variousHint
    rewardEditWarning: rewardWarning
    repeatType: repeatDrop
    repeatPeriod: periodDrop
    startDatePicker: calendar
    startDateText: startLabel
    firstWeekdayPanel: firstWeekdayField
    firstWeekdaySelect: firstWeekdayDrop
    weekContainer: weekRow
    weekdayItemTemplate: Component { DayOfWeekToggle { Layout.fillWidth: true } }
    monthContainer: monthGrid
    dayItemTemplate: Component { DayChip { Layout.fillWidth: true } }
    scheduleAllSame: allSameRow
    scheduleRotate: rotateRow
    rotPeriodPanel: rotPeriodField
    rotPeriod: rotPeriodDrop
    keepUndone: keepSwitch
    keepMaxDaysFader: keepDaysField
    keepMaxDays: keepDaysDrop
    schedulePanel: preview
    rewardTopRow: rewardSlot
    upForGrabsTopRow: grabsSlot

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ScrollPage {
            id: page

            spacing: Theme.space
            movesFields: true

            Heading {
                id: heading
            }
            ExpandableToggleGroup {
                id: sections

                toggles: [nameSection, childrenSection, optionsSection, scheduleSection]
            }
            ExpandableToggle {
                id: nameSection

                glyph: "edit"

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.space

                    Item {
                        Layout.preferredWidth: Theme.avatarSize
                        Layout.preferredHeight: Layout.preferredWidth
                        Layout.alignment: Qt.AlignTop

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
                            radius: Theme.radiusSmall
                        }
                        ButtonBase {
                            id: photoButton

                            anchors.fill: parent
                            textKey: "NEW_CHORE_SCREEN_ADD_PHOTO"
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: Theme.spaceSmall

                        TQ_RichInputField {
                            id: nameField

                            characterLimit: 60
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
                MultiLineField {
                    id: descriptionField

                    lines: 2
                    characterLimit: 250
                }
                FormField {
                    textKey: "NEW_CHORE_SCREEN_THEME"

                    DropDown {
                        id: themeDrop

                        visibleRows: 6
                    }
                }
            }
            ExpandableToggle {
                id: childrenSection

                glyph: "group"

                RowLayout {
                    Layout.fillWidth: true
                    visible: assigneeList.visible

                    Label {
                        Layout.fillWidth: true
                        textKey: "NEW_CHORE_SCREEN_ASSIGNEES_HEADER"
                        size: Theme.captionSize
                        color: Theme.textMuted
                    }
                    Label {
                        id: rewardHeader

                        Layout.preferredWidth: Math.max(implicitWidth, screen.rewardColumnWidth)
                        horizontalAlignment: Text.AlignHCenter
                        textKey: "NEW_CHORE_SCREEN_REWARD_HEADER"
                        size: Theme.captionSize
                        color: Theme.textMuted
                    }
                }
                AssigneesOrderScrollList {
                    id: assigneeList

                    Layout.fillWidth: true
                    Layout.preferredHeight: contentHeight
                    viewTemplate: Component { AssigneesOrderItem {} }
                }
                Label {
                    id: emptyHint

                    Layout.fillWidth: true
                    wrap: true
                    color: Theme.textMuted
                }
                Label {
                    id: reorderHint

                    Layout.fillWidth: true
                    wrap: true
                    size: Theme.captionSize
                    color: Theme.textMuted
                }
                Button {
                    id: chooseButton

                    Layout.alignment: Qt.AlignHCenter
                    kind: Button.Secondary
                    glyph: "group_add"
                }
            }
            ExpandableToggle {
                id: optionsSection

                glyph: "tune"
                padded: false

                SwitchRow {
                    id: pauseSwitch

                    glyph: "pause_circle_outline"
                }
                Divider { Layout.fillWidth: true }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0

                    RadioRow {
                        id: requiredRow

                        glyph: "star_outline"
                    }
                    ColumnLayout {
                        id: difficultyBlock

                        property string text

                        Layout.fillWidth: true
                        Layout.leftMargin: Theme.margin
                        Layout.rightMargin: Theme.margin
                        Layout.bottomMargin: Theme.spaceSmall
                        spacing: 0

                        RowLayout {
                            Layout.fillWidth: true

                            Label {
                                Layout.fillWidth: true
                                text: difficultyBlock.text
                                color: Theme.textMuted
                                wrap: true
                            }
                            Label {
                                id: difficultyValue

                                bold: true
                                size: Theme.headingSize
                            }
                        }
                        Slider {
                            id: difficultySlider

                            minValue: 1
                            maxValue: 10
                            wholeNumbers: true
                        }
                        RowLayout {
                            Layout.fillWidth: true

                            Label {
                                Layout.fillWidth: true
                                textKey: "NEW_CHORE_SCREEN_REQUIRED_EASY"
                                size: Theme.captionSize
                                color: Theme.textMuted
                            }
                            Label {
                                textKey: "NEW_CHORE_SCREEN_REQUIRED_HARD"
                                size: Theme.captionSize
                                color: Theme.textMuted
                            }
                        }
                    }
                    Divider { Layout.fillWidth: true }
                    RadioRow {
                        id: rewardRow

                        glyph: "paid"
                    }
                    // The reward field stands under the kind that is chosen; the code moves it between the two.
                    Item {
                        id: rewardSlot

                        Layout.fillWidth: true
                        Layout.preferredHeight: rewardBlock.parent === rewardSlot && rewardBlock.visible
                                        ? rewardBlock.implicitHeight + Theme.spaceSmall : 0

                        ColumnLayout {
                            id: rewardBlock

                            x: Theme.margin
                            width: parent ? parent.width - 2 * Theme.margin : 0
                            spacing: Theme.spaceTiny

                            FormField {
                                textKey: "NEW_CHORE_SCREEN_REWARD_HEADER"

                                // Left as typed: the editor reads it, and an empty one stands for various rewards.
                                AmountField {
                                    id: rewardField

                                    formatsOnEndEdit: false
                                    characterLimit: 9

                                    Label {
                                        id: variousHint

                                        Layout.rightMargin: Theme.spaceSmall
                                        color: Theme.textMuted
                                    }
                                }
                            }
                            Label {
                                id: rewardWarning

                                Layout.fillWidth: true
                                wrap: true
                                size: Theme.captionSize
                                color: Theme.orangeText
                            }
                        }
                    }
                    RadioRow {
                        id: grabsRow

                        glyph: "front_hand"
                    }
                    Item {
                        id: grabsSlot

                        Layout.fillWidth: true
                        Layout.preferredHeight: rewardBlock.parent === grabsSlot && rewardBlock.visible
                                        ? rewardBlock.implicitHeight + Theme.spaceSmall : 0
                    }
                }
            }
            ExpandableToggle {
                id: scheduleSection

                glyph: "event"

                Label {
                    textKey: "NEW_CHORE_SCREEN_PREVIEW_TITLE"
                    size: Theme.captionSize
                    color: Theme.textMuted
                }
                QuickSchedulePanel { id: preview }
                Divider { Layout.fillWidth: true }
                ButtonRow {
                    FormField {
                        textKey: "NEW_CHORE_SCREEN_REPEAT_TEXT"

                        DropDown { id: repeatDrop }
                    }
                    FormField {
                        text: " "
                        visible: periodDrop.visible

                        DropDown {
                            id: periodDrop

                            visibleRows: 6
                        }
                    }
                }
                FormField {
                    id: firstWeekdayField

                    textKey: "NEW_CHORE_SCREEN_FIRST_WEEKDAY_TEXT"

                    DropDown { id: firstWeekdayDrop }
                }
                RowLayout {
                    id: weekRow

                    Layout.fillWidth: true
                    spacing: 0
                }
                GridLayout {
                    id: monthGrid

                    Layout.fillWidth: true
                    columns: 7
                    rowSpacing: 0
                    columnSpacing: 0
                }
                FormField {
                    textKey: "COMMON_START_DATE"

                    Label {
                        id: startLabel

                        Layout.fillWidth: true
                        bold: true
                    }
                }
                DatePicker { id: calendar }
                Divider { Layout.fillWidth: true }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: -Theme.margin
                    Layout.rightMargin: -Theme.margin
                    spacing: 0

                    RadioRow {
                        id: allSameRow

                        glyph: "groups"
                    }
                    RadioRow {
                        id: rotateRow

                        glyph: "autorenew"
                    }
                }
                FormField {
                    id: rotPeriodField

                    textKey: "NEW_CHORE_SCREEN_ROTATE_PERIOD_TEXT"

                    DropDown { id: rotPeriodDrop }
                }
                SwitchRow {
                    id: keepSwitch

                    Layout.leftMargin: -Theme.margin
                    Layout.rightMargin: -Theme.margin
                    glyph: "history"
                }
                FormField {
                    id: keepDaysField

                    textKey: "NEW_CHORE_SCREEN_SCHED_KEEP_MAX_DAYS_TEXT"

                    DropDown {
                        id: keepDaysDrop

                        visibleRows: 6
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
                id: saveButton

                glyph: "check"
            }
        }
    }
}
