import QtQuick
import Kelvo.Controls
import Kelvo.ChoreEditor

// One box of a grid row, under its child's name, with a dot while the tick waits for Apply.
MultiChoreColumnCheckBoxBase {
    id: cell

    changeMark: mark
    checkBox: box
    width: Theme.controlHeight
    height: Theme.controlHeight

    // A grid holds a box for every child on every row in sight, so it is only the box, with no caption made and
    // hidden behind it.
    ToggleControl {
        id: box

        anchors.centerIn: parent
        implicitWidth: target.width
        implicitHeight: target.height

        CheckMark {
            id: target

            anchors.verticalCenter: parent.verticalCenter
            control: box
            boxSize: Theme.iconSize
        }
    }
    Box {
        id: mark

        visible: false
        anchors.right: box.right
        anchors.top: box.top
        anchors.margins: Theme.spaceTiny
        width: Theme.spaceSmall
        height: width
        radius: width / 2
        color: Theme.orange
        border.width: Theme.lineWidth
        border.color: Theme.field
    }
}
