import QtQuick
import Kelvo.Controls
import Kelvo.Ledger

// The payments and chores to approve, with views only for the rows in sight.
ApproveScrollListBase {
    scrollSensitivity: Theme.rowHeight
    verticalScrollbar: Scrollbar {}
}
