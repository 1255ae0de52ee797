import QtQuick
import QtQuick.Layouts
import Kelvo.Controls

// The weekday picker: the seven days, Monday first, on a sheet over the dimmed screen.
DayOfWeekSelectorBase {
    id: picker

    weekPanel: sheet
    daysOfWeekToggleGroup: group
    title: sheet.title
    anchors.fill: parent
    z: 10

    ColoredToggleGroup {
        id: group

        toggles: [monday, tuesday, wednesday, thursday, friday, saturday, sunday]
    }
    Scrim { onTapped: picker.SmoothHide() }
    BottomSheet {
        id: sheet

        Connections {
            target: sheet.closeButton
            function onClicked() { picker.SmoothHide() }
        }
        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: Theme.spaceSmall
            rowSpacing: Theme.spaceSmall

            ColoredToggle { id: monday }
            ColoredToggle { id: tuesday }
            ColoredToggle { id: wednesday }
            ColoredToggle { id: thursday }
            ColoredToggle { id: friday }
            ColoredToggle { id: saturday }
            ColoredToggle { id: sunday; Layout.columnSpan: 2 }
        }
    }
}
