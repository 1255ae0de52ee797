import QtQuick
import Kelvo.Controls
import Kelvo.Chores

// A column heading with a child's name running upwards; a tap on it picks the child.
ChoreChartCalendarHeaderBase {
    id: cell

    nameText: label
    button: tap
    padding: Theme.spaceTiny

    ButtonBase {
        id: tap

        anchors.fill: parent
        text: label.text
    }
    Label {
        id: label

        width: cell.textLength
        rotation: -90
        transformOrigin: Item.Center
        anchors.verticalCenter: parent.verticalCenter
        anchors.horizontalCenter: parent.horizontalCenter
        size: Theme.captionSize
        bold: true
        centered: true
    }
}
