import QtQuick
import Kelvo.Controls
import Kelvo.ChoreEditor

// The grid's chores, with views only for the rows in sight.
MultiChoreAssignScrollListBase {
    scrollSensitivity: Theme.rowHeight
    verticalScrollbar: Scrollbar {}
}
