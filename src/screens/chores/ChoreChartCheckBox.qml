import QtQuick
import Kelvo.Controls
import Kelvo.Chores

// A chore on the chart: a rounded box over the days it lasts, ticked on the day it was checked, with a camera when a
// photo was taken. The tick's mark and the camera are made when first shown: most boxes on a chart never show them.
ChoreChartCheckBoxBase {
    id: cell

    checkBox: toggle
    background: tick
    fader: fade
    backgroundFader: tick
    markTemplate: Component {
        Icon {
            anchors.centerIn: parent
            visible: toggle.isOn
            scale: toggle.travel
            text: "check"
            size: Math.min(tick.width, tick.height) * 0.8
            color: Theme.textOnDark
        }
    }
    cameraTemplate: Component {
        Icon {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.spaceTiny
            text: "photo_camera"
            color: Theme.buttonNormal
            size: Theme.captionSize
        }
    }

    Item {
        id: fade

        anchors.fill: parent

        ToggleControl {
            id: toggle

            anchors.fill: parent
            textKey: "CHORE_ITEM_DONE"

            // The boxes stand at every fraction of a pixel as the chart scrolls, so they are painted in one piece.
            // One box for the whole occurrence, however many days it lasts. A chart holds dozens of them side by
            // side, so the edge is a fine line, dark enough to hold even on today's shaded column. Being thinner than
            // the tick's inset, it leaves a white margin between itself and the slots and the tick. A soft slot in
            // each day's column, where the tick of that day would stand, is painted with the box: the days read
            // through the box by the gaps between the slots, with no line across it, and the tick is plainly one
            // day's. A slot fills the place the tick would take on its day.
            ChoreChartBoxFace {
                objectName: "daySlots"
                anchors.fill: parent
                radius: Theme.radiusSmall
                color: toggle.pressed ? Theme.tintPressed : Theme.field
                borderWidth: Theme.lineWidth
                borderColor: Theme.textNormal
                slot: Qt.rect(6, tick.y, tick.width, tick.height)
                dayWidth: cell.dayWidth
                slotRadius: tick.radius
                slotColor: Theme.tint
            }
            // The tick's face is its place itself, 6 inside the box at the top and the bottom.
            RoundedBox {
                id: tick

                x: cell.tickX
                y: 6
                width: Math.max(0, cell.dayWidth - 2 * 6 - 2 * Theme.spaceTiny)
                height: parent.height - 2 * 6
                radius: Theme.radiusTiny
                color: toggle.isOn ? Theme.buttonNormal : Theme.tint
            }
        }
    }
}
