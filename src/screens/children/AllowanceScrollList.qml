import QtQuick
import Kelvo.Controls
import Kelvo.Children

// The home list scrolls up and down.
AllowanceScrollListBase {
    horizontal: false
    scrollSensitivity: Theme.rowHeight
    verticalScrollbar: Scrollbar {}
}
