import QtQuick
import Kelvo.Framework

// The picture of a control over the help overlay's dimming.
HelpGhostViewBase {
    id: ghost

    ShaderEffectSource {
        anchors.fill: parent
        sourceItem: ghost.source
        live: true
    }
}
