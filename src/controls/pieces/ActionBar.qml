import QtQuick
import QtQuick.Layouts
import Kelvo.Controls

// The strip at the foot of a screen that holds its main buttons.
Rectangle {
    default property alias content: buttons.content

    Layout.fillWidth: true
    implicitHeight: buttons.implicitHeight + 2 * Theme.space
    color: Theme.backgroundLight

    Rectangle {
        width: parent.width
        height: Theme.lineWidth
        color: Theme.line
    }
    ButtonRow {
        id: buttons

        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, Theme.pageWidth)
    }
}
