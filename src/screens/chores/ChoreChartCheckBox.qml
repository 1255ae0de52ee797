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
            RoundedBox {
                anchors.fill: parent
                radius: Theme.radiusSmall
                color: toggle.pressed ? Theme.tintPressed : Theme.field
                borderWidth: Theme.borderWidth
                borderColor: toggle.isOn ? Theme.buttonNormal : Theme.buttonSelected
            }
            // A box over several days is parted at the day lines, so that it reads as those days joined and its
            // tick plainly belongs to one of them.
            Repeater {
                model: cell.dayWidth > 0 ? Math.max(0, Math.ceil(cell.width / cell.dayWidth) - 1) : 0

                Rectangle {
                    required property int index

                    readonly property int days: Math.ceil(cell.width / cell.dayWidth)

                    x: (index + 1) * cell.dayWidth - (days * cell.dayWidth - cell.width) / 2 - width / 2
                    y: Theme.spaceSmall
                    width: Theme.lineWidth
                    height: toggle.height - 2 * Theme.spaceSmall
                    color: toggle.isOn ? Theme.buttonSelected : Theme.line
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
                    radius: Theme.radiusSmall * 0.7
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
