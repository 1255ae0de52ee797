import QtQuick
import Kelvo.Controls
import Kelvo.Chores

// The name at the start of a line of the chart: a child in a chore's row, a chore in a child's row.
ChoreChartLineNameBase {
    id: line

    nameText: label
    fader: fade
    width: parent ? parent.width : 0
    height: line.lineHeight

    Item {
        id: fade

        anchors.fill: parent

        Label {
            id: label

            anchors.fill: parent
            anchors.leftMargin: Theme.space
            anchors.rightMargin: Theme.spaceTiny
            size: Theme.captionSize
            color: Theme.textNormal
        }
    }
}
