import QtQuick
import QtQuick.Layouts
import Kelvo.Controls

// The closed box of a drop-down: its children in a row, and an arrow that says it opens.
Box {
    id: frame

    // A drop-down of either kind.
    required property ButtonBase control
    default property alias content: row.data

    anchors.fill: parent
    radius: Theme.radiusSmall + Theme.borderWidth
    color: control.pressed ? Theme.tint : Theme.field
    border.width: control.open || control.keyboardFocus ? Theme.borderWidth : Theme.strokeWidth
    border.color: control.keyboardFocus ? Theme.sun : control.open ? Theme.buttonNormal : Theme.line

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: Theme.space
        anchors.rightMargin: arrow.width + Theme.spaceSmall + Theme.spaceTiny
        spacing: Theme.spaceSmall
    }
    Icon {
        id: arrow

        anchors.right: parent.right
        anchors.rightMargin: Theme.spaceSmall
        anchors.verticalCenter: parent.verticalCenter
        text: frame.control.open ? "expand_less" : "expand_more"
        color: frame.control.enabled ? Theme.buttonNormal : Theme.disabledGrey
    }
}
