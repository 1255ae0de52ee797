import QtQuick
import Kelvo.Controls
import Kelvo.Chores

// The chores of the chosen day, a card each.
ChoresForDayScrollListBase {
    scrollSensitivity: Theme.rowHeight
    verticalScrollbar: Scrollbar {}
    spacing: Theme.spaceSmall
    viewTemplate: Component { ChoreEventItem {} }
}
