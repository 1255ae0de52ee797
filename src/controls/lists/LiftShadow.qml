import QtQuick
import Kelvo.Controls

// The soft shadow under a row that a finger has lifted: it follows the row and spreads a little below it.
Item {
    property Item target

    x: target ? target.x : 0
    y: target ? target.y : 0
    width: target ? target.width : 0
    height: target ? target.height : 0

    Repeater {
        model: [Theme.lineWidth, Theme.borderWidth, Theme.spaceTiny, Theme.spaceSmall]

        Box {
            required property int modelData

            anchors.fill: parent
            anchors.leftMargin: -modelData
            anchors.rightMargin: -modelData
            anchors.bottomMargin: -modelData - Theme.borderWidth
            radius: Theme.radius + modelData
            color: Theme.shadow
        }
    }
}
