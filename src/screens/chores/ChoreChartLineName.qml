import QtQuick
import Kelvo.Controls
import Kelvo.Chores

// The name at the start of a line of the chart: a child in a chore's row, a chore in a child's row. A row makes one
// for each of its lines, so the label is the whole of it, and fades itself.
ChoreChartLineNameBase {
    id: line

    nameText: label
    fader: label
    width: parent ? parent.width : 0
    height: line.lineHeight

    Label {
        id: label

        x: Theme.space
        width: line.width - Theme.space - Theme.spaceTiny
        height: line.height
        size: Theme.captionSize
        color: Theme.textNormal
    }
}
