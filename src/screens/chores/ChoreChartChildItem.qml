import QtQuick
import Kelvo.Controls
import Kelvo.Robot
import Kelvo.Chores

// A child on the chart: the child's picture and name, and below a line for each of the child's chores with its boxes
// on the days. The pieces stand at places worked out from fixed sizes and their own heights, without layouts.
ChoreChartChildItemBase {
    id: row

    topPanel: top
    namesParent: names
    shadeParent: shades
    checkBoxesParent: cells
    nameTemplate: Component { ChoreChartLineName {} }
    checkBoxTemplate: Component { ChoreChartCheckBox {} }
    shadeTemplate: Component { ChoreChartShade {} }
    picture: childPicture
    name: nameLabel
    implicitHeight: top.height + row.linesHeight
    height: implicitHeight

    Rectangle {
        width: parent.width
        height: parent.height
        color: Theme.backgroundLight
    }
    Rectangle {
        y: parent.height - height
        width: parent.width
        height: Theme.lineWidth
        color: Theme.line
    }
    // The picture, and beside it the name, centred on it.
    Item {
        id: top

        width: parent.width
        height: Math.max(childPicture.height, nameLabel.height) + 2 * Theme.spaceSmall

        ChildPicture {
            id: childPicture

            x: Theme.margin
            y: (top.height - height) / 2
            width: Theme.touchSize
            height: Theme.touchSize
        }
        Label {
            id: nameLabel

            x: childPicture.x + childPicture.width + Theme.space
            y: (top.height - height) / 2
            width: top.width - Theme.margin - x
            size: Theme.headingSize
            bold: true
        }
    }
    Item {
        id: names

        y: top.height
        width: row.leftSideWidth
        height: row.linesHeight
    }
    Item {
        x: row.leftSideWidth
        y: top.height
        width: parent.width - x
        height: row.linesHeight - Theme.spaceTiny
        clip: true

        Item {
            id: shades

            x: row.stripOffset
            width: row.stripWidth
            height: parent.height
        }
        Item {
            id: cells

            x: row.stripOffset
            width: row.stripWidth
            height: parent.height
        }
    }
}
