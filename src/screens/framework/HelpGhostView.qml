import QtQuick
import Kelvo.Controls
import Kelvo.Framework

// The spot over a control that is being explained: the dimming there fades away and a frame is drawn around it.
HelpGhostViewBase {
    id: ghost

    Rectangle {
        anchors.fill: parent
        anchors.margins: -Theme.spaceSmall
        color: Theme.scrim
        opacity: 1 - ghost.lit
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: -Theme.spaceSmall
        radius: Theme.radiusSmall
        color: Theme.clear
        border.width: Theme.borderWidth
        border.color: Theme.sun
        opacity: ghost.lit
    }
}
