import QtQuick
import Kelvo.Controls
import Kelvo.Chores

// The bracket over the days of the current pay period, with its caption in the middle. Its lines are its drawing, which
// help lightens with the caption when it explains the bracket.
ChoreChartPeriodBracketBase {
    id: bracket

    period: caption
    height: caption.implicitHeight + Theme.spaceTiny

    Box {
        readonly property bool drawing: true

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Theme.spaceTiny
        anchors.rightMargin: Theme.spaceTiny
        anchors.verticalCenter: caption.verticalCenter
        height: Theme.borderWidth
        radius: height / 2
        color: Theme.orange
    }
    Rectangle {
        readonly property bool drawing: true

        x: Theme.spaceTiny
        y: caption.y + caption.height / 2
        width: Theme.borderWidth
        height: Theme.spaceSmall
        color: Theme.orange
    }
    Rectangle {
        readonly property bool drawing: true

        x: parent.width - Theme.spaceTiny - width
        y: caption.y + caption.height / 2
        width: Theme.borderWidth
        height: Theme.spaceSmall
        color: Theme.orange
    }
    Box {
        anchors.fill: caption
        anchors.leftMargin: -Theme.spaceSmall
        anchors.rightMargin: -Theme.spaceSmall
        radius: height / 2
        color: Theme.background
    }
    Label {
        id: caption

        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, parent.width - 4 * Theme.spaceSmall)
        size: Theme.smallSize
        bold: true
        color: Theme.orangeText
    }
}
