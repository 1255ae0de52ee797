import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Robot
import Kelvo.Chores

// A child on the chart: the child's picture and name, and below a line for each of the child's chores with its boxes
// on the days.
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
        anchors.fill: parent
        color: Theme.backgroundLight
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.lineWidth
        color: Theme.line
    }
    Item {
        id: top

        width: parent.width
        height: panel.implicitHeight + 2 * Theme.spaceSmall

        RowLayout {
            id: panel

            x: Theme.margin
            y: Theme.spaceSmall
            width: parent.width - 2 * Theme.margin
            spacing: Theme.space

            ChildPicture {
                id: childPicture

                Layout.preferredWidth: Theme.touchSize
                Layout.preferredHeight: Theme.touchSize
            }
            Label {
                id: nameLabel

                Layout.fillWidth: true
                size: Theme.headingSize
                bold: true
            }
        }
    }
    Item {
        y: top.height
        width: parent.width
        height: row.linesHeight

        Item {
            id: names

            width: row.leftSideWidth
            height: parent.height
        }
        Item {
            x: row.leftSideWidth
            width: parent.width - x
            height: parent.height - Theme.spaceTiny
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
}
