import QtQuick
import Kelvo.Controls
import Kelvo.Robot

// A picture large on a dimmed screen. The whole screen is the close button, and the picture can be moved and pinched.
ImageScreenBase {
    id: screen

    cancel: closeArea
    fader: veil
    frameRect: frame
    imageView: photo

    Item {
        id: veil

        anchors.fill: parent

        Scrim {}
        Item {
            id: frame

            Box {
                anchors.fill: parent
                anchors.margins: -Theme.spaceSmall
                radius: Theme.radius
                color: Theme.backgroundLight
            }
            Picture {
                id: photo

                anchors.fill: parent
                radius: Theme.radiusSmall
            }
        }
        PanGesture {
            id: closeArea

            anchors.fill: parent
            Accessible.role: Accessible.Button
            Accessible.name: Texts.current.get("IMAGE_SCREEN_CLOSE")
        }
    }
}
