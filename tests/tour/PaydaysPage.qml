Item {
    anchors.fill: parent

    ColumnLayout {
        y: Theme.margin
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 2 * Theme.margin, Theme.pageWidth)
        spacing: Theme.space

        Section {
            title: "Payday"

            RowButton { text: "Each week"; glyph: "event_repeat"; value: "Saturday" }
            Divider {}
            RowButton { text: "Each month"; glyph: "calendar_month"; value: "1, 15" }
        }
    }
    DayOfWeekSelector { objectName: "week" }
    DaysOfMonthSelector { objectName: "month" }
}
