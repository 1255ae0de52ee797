import QtQuick
import Kelvo.Controls

// The open list of a drop-down: a raised card that scrolls when it holds more options than it shows.
DropDownListBase {
    id: list

    scrollView: view
    content: column

    CardBackground {
        anchors.fill: parent
        radius: Theme.radiusSmall + Theme.borderWidth
        color: Theme.field
    }
    ScrollView {
        id: view

        anchors.fill: parent
        contentHeight: column.height

        Column {
            id: column

            width: view.width
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusSmall + Theme.borderWidth
        color: Theme.clear
        border.width: Theme.lineWidth
        border.color: Theme.line
    }
}
