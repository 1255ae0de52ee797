import QtQuick
import QtQuick.Layouts
import Kelvo.Controls

// Running text that takes the width of its column.
Label {
    Layout.fillWidth: true
    wrap: true
}
