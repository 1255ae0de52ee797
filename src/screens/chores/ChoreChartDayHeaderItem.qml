import QtQuick
import Kelvo.Controls
import Kelvo.Chores

// A day of the chart's header: the month where one begins, the day of the month and the weekday's initial.
ChoreChartDayHeaderItemBase {
    id: cell

    month: monthLabel
    day: dayLabel
    weekDay: weekdayLabel

    // Out of sight it keeps its place in the header without being drawn.
    Item {
        anchors.fill: parent
        visible: cell.inSight

        Box {
            id: shade

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: dayLabel.implicitHeight + weekdayLabel.implicitHeight + Theme.spaceSmall
            radius: Theme.radiusSmall
            color: cell.shadeColor
            visible: cell.shadeColor.a > 0
        }
        Label {
            id: monthLabel

            x: cell.monthShift + Theme.spaceTiny
            anchors.bottom: shade.top
            width: implicitWidth
            visible: text !== ""
            size: Theme.smallSize
            bold: true
            color: Theme.buttonPressed
        }
        Label {
            id: dayLabel

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: weekdayLabel.top
            size: Theme.bodySize
            bold: true
            color: cell.textColor
        }
        Label {
            id: weekdayLabel

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.spaceTiny
            size: Theme.smallSize
            color: cell.textColor
        }
    }
}
