import QtQuick
import Kelvo.Controls
import Kelvo.ChoreEditor

// A child's chores, top to bottom.
AssignChoreScrollListBase {
    horizontal: false
    scrollSensitivity: Theme.rowHeight
    verticalScrollbar: Scrollbar {}
}
