import QtQuick
import Kelvo.Controls
import Kelvo.Settings

// The currencies, with views only for the rows in sight.
CurrencyScrollListBase {
    scrollSensitivity: Theme.rowHeight
    verticalScrollbar: Scrollbar {}
}
