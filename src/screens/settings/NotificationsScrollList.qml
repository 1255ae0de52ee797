import QtQuick
import Kelvo.Controls
import Kelvo.Settings

// The notices, with views only for the rows in sight.
NotificationsScrollListBase {
    scrollSensitivity: Theme.rowHeight
    verticalScrollbar: Scrollbar {}
}
