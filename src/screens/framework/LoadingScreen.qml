import QtQuick
import Kelvo.Controls
import Kelvo.Framework

// A soft veil with a spinner in a small card. It takes every tap while it is up.
LoadingScreenBase {
    id: screen

    spinner: spinnerCard
    fader: veil

    Item {
        id: veil

        anchors.fill: parent

        Scrim {
            color: Theme.scrim
        }
        CardBackground {
            id: spinnerCard

            anchors.centerIn: parent
            width: Theme.spinnerSize
            height: width
            radius: width / 2

            Spinner {
                anchors.fill: parent
                anchors.margins: Theme.spaceSmall
            }
        }
    }
}
