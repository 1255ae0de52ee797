import QtQuick
import Kelvo.Controls
import Kelvo.Chores

// A day of the strip: a tile with the weekday, the day and the month, green where there are chores and grey where
// there are none, and an arrow that points down at the chores once the day stands in the middle.
DayChoreItemBase {
    id: cell

    // A pressed tile is dark whatever its day, so its words are white.
    readonly property color words: tap.pressed ? Theme.textOnDark : cell.wordColor

    weekday: weekdayLabel
    month: monthLabel
    day: dayLabel
    button: tap
    width: 220
    implicitWidth: 220

    Rectangle {
        id: arrow

        anchors.horizontalCenter: tile.horizontalCenter
        y: tile.y + tile.height - height / 2 - (1 - cell.arrow) * height / 2
        width: Theme.iconSizeSmall
        height: width
        rotation: 45
        color: cell.cellColor
        opacity: cell.arrow > 0.01 ? 1 : 0
    }
    ButtonBase {
        id: tap

        anchors.fill: tile
        Accessible.role: Accessible.Button
        Accessible.name: text
    }
    Box {
        id: tile

        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.spaceTiny
        width: parent.width - Theme.spaceSmall
        height: parent.height - 2 * Theme.spaceTiny - arrow.height / 2
        radius: Theme.radiusSmall
        color: tap.pressed ? Theme.buttonPressed : cell.cellColor

        Column {
            anchors.centerIn: parent
            spacing: 0

            // A long word for today, as in French, shrinks to the tile rather than run over its sides.
            Label {
                id: weekdayLabel

                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, tile.width - 2 * Theme.spaceTiny)
                centered: true
                shrink: true
                size: Theme.captionSize
                bold: true
                color: cell.words
            }
            Label {
                id: dayLabel

                anchors.horizontalCenter: parent.horizontalCenter
                size: Theme.titleSize
                bold: true
                color: cell.words
            }
            Label {
                id: monthLabel

                anchors.horizontalCenter: parent.horizontalCenter
                size: Theme.captionSize
                color: cell.words
            }
        }
    }
}
