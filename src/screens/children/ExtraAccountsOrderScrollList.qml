import QtQuick
import Kelvo.Controls
import Kelvo.Children

// The accounts table scrolls up and down.
ExtraAccountsOrderScrollListBase {
    horizontal: false
    scrollSensitivity: Theme.rowHeight
    verticalScrollbar: Scrollbar {}
}
