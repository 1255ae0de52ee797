import QtQuick
import QtQuick.Layouts
import Kelvo.Controls

// The picker of pay days in a month: 1 to 28 in weeks of seven, and Save, on a sheet over the dimmed screen.
DaysOfMonthSelectorBase {
    id: picker

    monthPanel: sheet
    title: sheet.title
    saveButton: save
    btnDayOfMonthTemplate: day
    buttonsContainer: days
    anchors.fill: parent
    z: 10
    Component.onCompleted: {
        scrim.Tapped.connect(SmoothHide)
        sheet.closeButton.Clicked.connect(SmoothHide)
    }

    Component {
        id: day

        DayChip {
            Layout.fillWidth: true
            Layout.preferredWidth: Theme.touchSize
        }
    }
    Scrim { id: scrim }
    BottomSheet {
        id: sheet

        GridLayout {
            id: days

            Layout.fillWidth: true
            columns: 7
            columnSpacing: 0
            rowSpacing: 0
        }
        Button {
            id: save

            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.max(implicitWidth, Theme.fieldWidthWide)
        }
    }
}
