import QtQuick
import Kelvo.Controls
import Kelvo.Robot

// The search's hits, two to a row, with views only for the rows in sight.
ImageSearchScrollListBase {
    scrollSensitivity: Theme.rowHeight
    verticalScrollbar: Scrollbar {}
}
