import QtQuick
import Kelvo.Controls

// An icon on a coloured disc.
Box {
    property alias glyph: icon.text
    property alias iconColor: icon.color

    implicitWidth: Theme.iconSize + Theme.space
    implicitHeight: implicitWidth
    radius: width / 2
    color: Theme.tint

    Icon {
        id: icon

        anchors.centerIn: parent
        size: parent.width * 0.58
    }
}
