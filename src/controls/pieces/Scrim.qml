import QtQuick
import Kelvo.Controls

// Dims whatever lies behind an overlay and keeps taps from it.
InputBlocker {
    property alias color: shade.color

    anchors.fill: parent

    Rectangle {
        id: shade

        anchors.fill: parent
        color: Theme.scrim
    }
}
