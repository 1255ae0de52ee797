import QtQuick
import Kelvo.Controls

// The outlined box of anything that is filled in.
Box {
    property bool active: false

    anchors.fill: parent
    radius: Theme.radiusSmall + Theme.borderWidth
    color: Theme.field
    border.width: active ? Theme.borderWidth : Theme.strokeWidth
    border.color: active ? Theme.buttonNormal : Theme.line
}
