import QtQuick
import Kelvo.Controls
import Kelvo.Chores

// The strip of days. It stops with a day in its middle.
ChoreDayScrollListBase {
    horizontal: true
    vertical: false
    autoSnapMethod: ScrollListBase.CenterSnap
    scrollSensitivity: 220
    spacing: 0
    viewTemplate: Component { DayChoreItem {} }
}
