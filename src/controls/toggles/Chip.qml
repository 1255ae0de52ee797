import QtQuick
import Kelvo.Controls

// A pill that fills with colour while it is on.
ToggleControl {
    id: toggle

    property color idleFill: Theme.tint
    property int padding: Theme.margin
    property int inset: Theme.spaceTiny
    property int sideInset: 0
    readonly property color foreground: isOn ? Theme.textOnDark : Theme.textNormal

    implicitWidth: Math.max(Theme.touchSize, caption.implicitWidth + (glyph ? icon.width + line.spacing : 0) + 2 * padding)
    implicitHeight: Theme.touchSize

    Box {
        anchors.centerIn: parent
        width: parent.width - 2 * toggle.sideInset
        height: parent.height - 2 * toggle.inset
        radius: height / 2
        color: toggle.isOn ? (toggle.pressed ? Theme.buttonPressed : Theme.buttonNormal)
                           : (toggle.pressed ? Theme.tintPressed : toggle.idleFill)

        FocusRing { button: toggle }
    }
    Row {
        id: line

        anchors.centerIn: parent
        spacing: Theme.spaceTiny

        Icon {
            id: icon

            anchors.verticalCenter: parent.verticalCenter
            visible: toggle.glyph !== ""
            text: toggle.glyph
            size: Theme.headingSize
            color: toggle.foreground
        }
        Label {
            id: caption

            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, toggle.width - Theme.spaceSmall - 2 * toggle.sideInset
                                           - (toggle.glyph ? icon.width + line.spacing : 0))
            text: toggle.text
            size: Theme.captionSize
            color: toggle.foreground
            bold: true
            shrink: true
            Accessible.ignored: true
        }
    }
}
