import QtQuick
import Kelvo.Controls

// A soft, outlined slot where the row being dragged will land.
ScrollDragIndicatorBase {
    fader: slot

    Box {
        id: slot

        anchors.fill: parent
        anchors.margins: Theme.spaceTiny
        radius: Theme.radius
        color: Theme.tint
        border.width: Theme.lineWidth
        border.color: Theme.buttonSelected

        Icon {
            anchors.centerIn: parent
            text: "south"
            color: Theme.buttonSelected
        }
    }
}
