import QtQuick
import QtQuick.Layouts
import Kelvo.Controls

// A row of a picker's list: its labels side by side, and a round mark at the right while it is the one chosen. The
// rows lie edge to edge on the card's colour, a line between each two, as one list rather than a pile of cards.
ToggleControl {
    id: toggle

    default property alias content: line.data

    Accessible.role: Accessible.RadioButton

    Rectangle {
        anchors.fill: parent
        color: toggle.isOn ? Theme.tint : Theme.backgroundLight
    }
    Rectangle {
        anchors.bottom: parent.bottom
        x: Theme.margin
        width: parent.width - 2 * x
        height: Theme.lineWidth
        color: Theme.line
    }
    RowHighlight { button: toggle }
    RowLayout {
        id: line

        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: 2 * Theme.margin + Theme.iconSize
        spacing: Theme.space
    }
    Box {
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: Theme.iconSize
        implicitHeight: implicitWidth
        radius: width / 2
        color: Theme.field
        border.width: Theme.borderWidth
        border.color: Theme.buttonNormal

        Box {
            anchors.centerIn: parent
            width: (parent.width - Theme.radiusSmall) * toggle.travel
            height: width
            radius: width / 2
            color: Theme.buttonNormal
        }
    }
}
