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
        // The rows make room for the bar, when there is one.
        verticalScrollbarVisibility: TQ2DScrollRect.AutoHideAndExpandViewport

        Column {
            id: column

            width: view.viewport.width
        }
    }
    Box {
        anchors.fill: parent
        radius: Theme.radiusSmall + Theme.borderWidth
        color: Theme.clear
        border.width: Theme.lineWidth
        border.color: Theme.line
    }
}
