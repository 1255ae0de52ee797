import QtQuick
import Kelvo.Controls
import Kelvo.Ledger

// The ledger scrolls up and down, with views only for the rows in sight.
LedgerScrollListBase {
    scrollSensitivity: Theme.rowHeight
    verticalScrollbar: Scrollbar {}
}
