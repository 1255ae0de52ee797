import QtQuick
import Kelvo.Controls

// A setting that is on or off.
ToggleRow {
    id: toggle

    Box {
        implicitWidth: Theme.controlHeight + Theme.borderWidth
        implicitHeight: Theme.iconSizeLarge
        radius: height / 2
        color: Theme.edge

        Box {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.buttonNormal
            opacity: toggle.travel
        }
        CardBackground {
            x: y + toggle.travel * (parent.width - parent.height)
            y: (parent.height - height) / 2
            width: Theme.iconSize
            height: width
            radius: width / 2
            color: Theme.field

            Icon {
                anchors.centerIn: parent
                text: "check"
                size: Theme.bodySize
                opacity: toggle.travel
            }
        }
    }
}
