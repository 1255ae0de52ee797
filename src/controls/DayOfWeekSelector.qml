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
    Component.onCompleted: {
        scrim.Tapped.connect(SmoothHide)
        sheet.closeButton.Clicked.connect(SmoothHide)
    }

    ColoredToggleGroup {
        id: group

        toggles: [monday, tuesday, wednesday, thursday, friday, saturday, sunday]
    }
    Scrim { id: scrim }
    BottomSheet {
        id: sheet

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
