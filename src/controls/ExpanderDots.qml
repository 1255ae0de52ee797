import QtQuick
import Kelvo.Controls

ExpanderDotsBase {
    id: dots

    property color color: Theme.buttonNormal
    readonly property int dotSize: Theme.dotSize

    implicitWidth: Theme.iconSize
    implicitHeight: Theme.iconSize

    // The middle dot rises as the outer two sink.
    Box {
        y: (dots.height - height) / 2 + dots.offset
        width: dots.dotSize
        height: width
        radius: width / 2
        color: dots.color
    }
    Box {
        x: (dots.width - width) / 2
        y: (dots.height - height) / 2 - dots.offset
        width: dots.dotSize
        height: width
        radius: width / 2
        color: dots.color
    }
    Box {
        x: dots.width - width
        y: (dots.height - height) / 2 + dots.offset
        width: dots.dotSize
        height: width
        radius: width / 2
        color: dots.color
    }
}
