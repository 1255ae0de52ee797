import QtQuick
import QtQuick.Layouts
import Kelvo.Controls

ProgressBarBase {
    id: bar

    property color color: value < 1 ? Theme.sun : Theme.leaf
    property alias trackColor: track.color

    Layout.fillWidth: true
    implicitWidth: Theme.tileSize
    implicitHeight: Theme.radiusSmall
    Accessible.role: Accessible.ProgressBar
    Accessible.name: text

    Box {
        id: track

        anchors.fill: parent
        radius: height / 2
        color: Theme.line
    }
    Box {
        width: Math.max(height, bar.value * bar.width)
        height: parent.height
        visible: bar.value > 0
        radius: height / 2
        color: bar.color
    }
}
