import QtQuick
import Kelvo.Controls

// A list of rows that scrolls up and down. Give it a viewTemplate whose root is a row view.
ScrollListBase {
    horizontal: false
    scrollSensitivity: Theme.rowHeight
    verticalScrollbar: Scrollbar {}
}
