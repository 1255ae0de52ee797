import QtQuick
import QtQuick.Layouts
import Kelvo.Controls

// The line between two rows of a section.
Rectangle {
    Layout.fillWidth: true
    Layout.leftMargin: Theme.margin
    Layout.rightMargin: Theme.margin
    implicitHeight: Theme.lineWidth
    color: Theme.line
}
