import QtQuick
import Kelvo.Controls

// The raised, rounded surface of a card, for items that lay out their own content on it.
Item {
    property alias color: face.color
    property alias radius: face.radius
    property alias border: face.border

    Box {
        y: Theme.borderWidth + Theme.lineWidth
        width: parent.width
        height: parent.height
        radius: face.radius
        color: Theme.shadow
    }
    Box {
        id: face

        anchors.fill: parent
        radius: Theme.radius
        color: Theme.backgroundLight
        border.width: 0
    }
}
