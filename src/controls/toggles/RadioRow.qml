import QtQuick
import Kelvo.Controls

// One of a few choices. Rows with the same parent are one group.
ToggleRow {
    id: toggle

    group: parent
    Accessible.role: Accessible.RadioButton

    Box {
        implicitWidth: Theme.iconSize
        implicitHeight: implicitWidth
        radius: width / 2
        color: Theme.field
        border.width: Theme.borderWidth
        border.color: Theme.buttonNormal

        Box {
            anchors.centerIn: parent
            width: (parent.width - Theme.radiusSmall) * toggle.travel
            height: width
            radius: width / 2
            color: Theme.buttonNormal
        }
    }
}
