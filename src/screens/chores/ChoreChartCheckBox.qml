import QtQuick
import Kelvo.Controls
import Kelvo.Chores

// A chore on the chart: a rounded box over the days it lasts, ticked on the day it was checked, with a camera when a
// photo was taken.
ChoreChartCheckBoxBase {
    id: cell

    checkBox: toggle
    background: tick
    fader: fade
    backgroundFader: tickFade
    camera: cameraMark

    Item {
        id: fade

        anchors.fill: parent

        ToggleControl {
            id: toggle

            anchors.fill: parent
            textKey: "CHORE_ITEM_DONE"

            // The boxes stand at every fraction of a pixel as the chart scrolls, so they are painted in one piece.
            // One box for the whole occurrence, however many days it lasts, with a firm edge in either state.
            RoundedBox {
                anchors.fill: parent
                radius: Theme.radiusSmall
                color: toggle.pressed ? Theme.tintPressed : Theme.field
                borderWidth: Theme.borderWidth
                borderColor: Theme.buttonNormal
            }
            // A soft slot in each day's column, where the tick of that day would stand: the days read through the
            // box by the gaps between the slots, with no line across it, and the tick is plainly one day's.
            Repeater {
                objectName: "daySlots"
                model: cell.dayWidth > 0 ? Math.ceil(cell.width / cell.dayWidth) : 0

                RoundedBox {
                    required property int index

                    x: index * cell.dayWidth + 6
                    y: 6
                    width: tick.width - 2 * tick.overlap
                    height: toggle.height - 2 * 6
                    radius: tick.radius
                    color: Theme.tint
                }
            }
            Item {
                id: tickFade

                anchors.fill: parent

                RoundedBox {
                    id: tick

                    // A hair under the border on every side, so that no pale ring shows between their soft edges.
                    readonly property real overlap: Theme.lineWidth / 2

                    x: cell.tickX - overlap
                    y: 6 - overlap
                    width: Math.max(0, cell.dayWidth - 2 * 6 - 2 * Theme.spaceTiny) + 2 * overlap
                    height: parent.height - 2 * 6 + 2 * overlap
                    radius: Theme.radiusTiny
                    color: toggle.isOn ? Theme.buttonNormal : Theme.tint

                    Icon {
                        anchors.centerIn: parent
                        visible: toggle.isOn
                        scale: toggle.travel
                        text: "check"
                        size: Math.min(parent.width, parent.height) * 0.8
                        color: Theme.textOnDark
                    }
                }
            }
            Icon {
                id: cameraMark

                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: Theme.spaceTiny
                text: "photo_camera"
                color: Theme.buttonNormal
                size: Theme.captionSize
                opacity: 0
            }
        }
    }
}
