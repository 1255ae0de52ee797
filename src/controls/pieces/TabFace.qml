import QtQuick
import Kelvo.Controls

// The look of a tab: an icon on a pill, over a caption.
Item {
    id: face

    required property SelectableButtonBase button
    readonly property alias label: caption
    readonly property alias pill: pill

    anchors.fill: parent
    implicitWidth: Theme.tileSize
    implicitHeight: pill.height + caption.height + Theme.space
    opacity: enabled ? 1 : Theme.disabledOpacity

    Box {
        id: pill

        anchors.horizontalCenter: parent.horizontalCenter
        y: (face.height - height - caption.height) / 2 + Theme.lineWidth
        width: Math.min(2 * height, face.width)
        height: Theme.iconSizeLarge
        radius: height / 2
        color: face.button.pressed ? Theme.buttonSelected : face.button.background

        FocusRing { button: face.button }
        Icon {
            anchors.centerIn: parent
            text: face.button.glyph
            color: face.button.foreground
        }
    }
    Label {
        id: caption

        anchors.top: pill.bottom
        width: face.width
        height: Theme.smallSize + Theme.spaceSmall - Theme.borderWidth
        text: face.button.text
        size: face.button.fontSize
        color: face.button.foreground
        bold: true
        centered: true
        Accessible.ignored: true
    }
}
