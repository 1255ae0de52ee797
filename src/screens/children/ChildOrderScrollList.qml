import QtQuick
import Kelvo.Controls
import Kelvo.Children

// The children in the family's order scroll up and down.
ChildOrderScrollListBase {
    horizontal: false
    scrollSensitivity: Theme.rowHeight
    verticalScrollbar: Scrollbar {}
}
