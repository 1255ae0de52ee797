import QtQuick
import Kelvo.Controls
import Kelvo.ChoreEditor

// The children's names over the grid's columns scroll sideways only.
MultiChoreHeaderNameScrollListBase {
    horizontal: true
    vertical: false
    scrollSensitivity: Theme.controlHeight
    horizontalScrollbarVisibility: TQ2DScrollRect.AutoHide
}
