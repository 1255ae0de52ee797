import QtQuick
import Kelvo.Chores

// The shade of a day column behind a row's boxes.
ChoreChartShadeBase {
    id: shade

    Rectangle {
        width: shade.width
        height: shade.height
        color: shade.color
    }
}
