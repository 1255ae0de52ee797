import QtQuick
import Kelvo.Controls

// A tile with a large icon, for choosing between two or three ways of doing something. Put them in a ButtonRow.
ImageSwapToggleBase {
    id: toggle

    // The ButtonRow hands its tiles one, so that their captions shrink as one.
    property alias shrinkGroup: caption.shrinkGroup

    swapImage: mark
    spriteOn: "check_circle"
    spriteOff: "radio_button_unchecked"
    icon: picture
    label: caption
    implicitWidth: Theme.fieldWidth
    implicitHeight: caption.y + caption.height + Theme.space
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.role: Accessible.RadioButton
    Accessible.name: text
    Accessible.checked: isOn

    Box {
        anchors.fill: parent
        radius: Theme.radius
        color: toggle.pressed ? Theme.tintPressed : toggle.isOn ? Theme.tint : Theme.backgroundLight
        border.width: toggle.isOn ? Theme.borderWidth : Theme.lineWidth
        border.color: toggle.isOn ? Theme.buttonNormal : Theme.line

        FocusRing { button: toggle }
    }
    Icon {
        id: mark

        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: Theme.spaceSmall
        size: Theme.headingSize
    }
    Icon {
        id: picture

        y: Theme.space
        anchors.horizontalCenter: parent.horizontalCenter
        size: Theme.iconSizeLarge
        text: toggle.glyph
    }
    Label {
        id: caption

        x: Theme.spaceSmall
        y: picture.y + picture.height + Theme.spaceTiny
        width: parent.width - 2 * x
        height: size * 1.25
        text: toggle.text
        bold: true
        centered: true
        shrink: true
        Accessible.ignored: true
    }
}
