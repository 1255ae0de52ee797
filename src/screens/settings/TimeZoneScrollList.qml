import QtQuick
import Kelvo.Controls
import Kelvo.Settings

// The time zones, with views only for the rows in sight.
TimeZoneScrollListBase {
    scrollSensitivity: Theme.rowHeight
    verticalScrollbar: Scrollbar {}
}
