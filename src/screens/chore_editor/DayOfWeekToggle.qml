import QtQuick
import Kelvo.Controls
import Kelvo.ChoreEditor

// A weekday of a weekly chore: a round chip with the day's short name.
DayOfWeekToggleBase {
    id: day

    toggle: chip
    text: dayName
    implicitWidth: Theme.touchSize
    implicitHeight: Theme.touchSize

    Label {
        id: dayName

        visible: false
    }
    DayChip {
        id: chip

        anchors.fill: parent
        text: dayName.text
    }
}
