import QtQuick
import Kelvo.Controls
import Kelvo.Framework

// The copy of a control that is being explained, over the dimming, with a frame that follows its outline.
HelpGhostViewBase {
    id: ghost

    opacity: ghost.lit

    Box {
        anchors.fill: parent
        anchors.margins: -ghost.frameGap
        radius: ghost.radius + ghost.frameGap
        color: Theme.clear
        border.width: Theme.borderWidth
        border.color: Theme.sun
    }
}
