ColumnLayout {
    anchors.centerIn: parent
    width: Math.min(parent.width - 2 * Theme.margin, Theme.pageWidth)
    spacing: Theme.space

    Section {
        SwitchRow { text: "Show savings"; glyph: "account_balance"; isOn: true }
        Divider {}
        SwitchRow { text: "Pressed"; glyph: "photo_camera"; note: "A note says what the switch does." }
        Divider {}
        SwitchRow { text: "Disabled"; glyph: "lock"; isOn: true; enabled: false }
    }
    Section {
        RadioRow { text: "Daily" }
        Divider {}
        RadioRow { text: "Weekly - on Saturday"; isOn: true }
    }
    Card {
        spacing: Theme.spaceTiny

        SegmentedGroup {
            Segment { text: "Required"; isOn: true }
            Segment { text: "Reward" }
            Segment { text: "Up for grabs" }
        }
        Flow {
            Layout.fillWidth: true
            spacing: Theme.spaceSmall

            Chip { text: "Chores"; glyph: "check"; isOn: true }
            Chip { text: "Spending" }
            Chip { text: "Disabled"; enabled: false }
        }
        ButtonRow {
            spacing: 0

            DayChip { text: "Mon"; isOn: true }
            DayChip { text: "Tue" }
            DayChip { text: "Wed"; isOn: true }
            DayChip { text: "Thu" }
            DayChip { text: "Fri" }
            DayChip { text: "Sat" }
            DayChip { text: "Sun" }
        }
        ButtonRow {
            CheckBox { text: "Done"; isOn: true }
            CheckBox { text: "To do" }
            CheckBox { text: "Locked"; enabled: false }
        }
        Slider { text: "Difficulty"; minValue: 1; maxValue: 10; wholeNumbers: true; value: 4 }
        ButtonRow {
            ProgressBar { value: 0 }
            ProgressBar { value: 0.6 }
            ProgressBar { value: 1 }
        }
    }
    ButtonRow {
        SelectableButton { text: "Children"; glyph: "face"; selected: true }
        SelectableButton { text: "Chores"; glyph: "check_circle" }
        SelectableButton { text: "Settings"; glyph: "settings" }
    }
}
