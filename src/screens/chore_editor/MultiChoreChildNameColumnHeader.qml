import QtQuick
import Kelvo.Controls
import Kelvo.ChoreEditor

// A child's name over a column of tick boxes, reading upwards; a tap opens the child's chore order.
MultiChoreChildNameColumnHeaderBase {
    id: header

    nameText: nameLabel
    button: tapArea
    padding: Theme.spaceSmall
    width: Theme.controlHeight

    ButtonBase {
        id: tapArea

        anchors.fill: parent

        Box {
            anchors.fill: parent
            anchors.margins: Theme.spaceMicro
            radius: Theme.radiusSmall
            color: tapArea.pressed ? Theme.tintPressed : Theme.tint
        }
    }
    Label {
        id: nameLabel

        // Turned about its own lower-left corner so that it reads from the foot of the header upwards.
        x: (header.width - height) / 2
        y: header.height - header.padding
        transformOrigin: Item.TopLeft
        rotation: -90
        height: implicitHeight
        bold: true
        color: Theme.buttonPressed
        Accessible.ignored: true
    }
}
