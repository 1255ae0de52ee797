import QtQuick
import Kelvo.Controls

// A long list that makes views only for the rows in sight. Give it a viewTemplate whose root is a row.
ScrollListAdvancedVerticalBase {
    scrollSensitivity: Theme.rowHeight
    verticalScrollbar: Scrollbar {}
}
