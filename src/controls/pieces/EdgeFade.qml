import QtQuick
import Kelvo.Controls

// A soft edge over one end of a strip that scrolls sideways: what the strip cuts off there fades into the ground, so
// that it reads as more to scroll to rather than as clipped. Place it over the strip's end and show it while more
// lies beyond.
Rectangle {
    // The colour under the strip.
    property color ground: Theme.backgroundLight
    // Over the strip's left end; otherwise over its right end.
    property bool leading: false

    readonly property color clearGround: Qt.rgba(ground.r, ground.g, ground.b, 0)

    width: Theme.touchSize
    gradient: Gradient {
        orientation: Gradient.Horizontal

        GradientStop {
            position: 0
            color: leading ? ground : clearGround
        }
        GradientStop {
            position: leading ? 0.15 : 0.85
            color: ground
        }
        GradientStop {
            position: 1
            color: leading ? clearGround : ground
        }
    }
}
