import QtQuick
import Kelvo.Controls
import Kelvo.Settings

// Names to tick, with views only for the rows in sight.
CheckBoxStringScrollListBase {
    scrollSensitivity: Theme.rowHeight
    verticalScrollbar: Scrollbar {}
    viewTemplate: Component { CheckBoxStringItem {} }
}
