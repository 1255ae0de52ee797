import QtQuick
import Kelvo.Controls

ExpanderDotsBase {
    id: dots

    property color color: Theme.buttonNormal
    readonly property int dotSize: Theme.dotSize

    implicitWidth: Theme.iconSize
    implicitHeight: Theme.iconSize

    Repeater {
        model: 3

        Box {
            required property int index

            x: index * (dots.width - width) / 2
            y: (dots.height - height) / 2 + (index === 1 ? -dots.offset : dots.offset)
            width: dots.dotSize
            height: width
            radius: width / 2
            color: dots.color
        }
    }
}
