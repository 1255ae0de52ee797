import QtQuick
import QtQuick.Layouts
import Kelvo.Controls

// Two to four Segments side by side on one track.
Box {
    default property alias content: segments.content

    Layout.fillWidth: true
    implicitHeight: segments.implicitHeight + 2 * segments.x
    radius: height / 2
    color: Theme.tint

    ButtonRow {
        id: segments

        x: Theme.borderWidth + Theme.lineWidth
        y: x
        width: parent.width - 2 * x
        spacing: 0
    }
}
