import QtQuick
import QtQuick.Layouts

// Running text that takes the width of its column.
Label {
    Layout.fillWidth: true
    wrap: true
}
