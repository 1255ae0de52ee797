import QtQuick
import Kelvo.Controls

// A view that scrolls up and down. Give it a contentHeight.
TQ2DScrollRect {
    horizontal: false
    scrollSensitivity: Theme.rowHeight
    verticalScrollbar: Scrollbar {}
}
