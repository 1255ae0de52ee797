import QtQuick
import QtQuick.Layouts
import Kelvo.Controls

ColoredToggleBase {
    id: toggle

    graphicOn: fill
    label: caption
    Layout.fillWidth: true
    implicitHeight: Theme.touchSize
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.role: Accessible.RadioButton
    Accessible.name: text
    Accessible.checked: isOn

    Box {
        anchors.fill: parent
        radius: height / 2
        color: toggle.pressed ? Theme.tintPressed : Theme.tint

        Box {
            id: fill

            anchors.fill: parent
            radius: parent.radius
            color: toggle.pressed ? Theme.buttonPressed : Theme.buttonNormal
        }
        FocusRing { button: toggle }
    }
    Label {
        id: caption

        anchors.fill: parent
        text: toggle.text
        bold: true
        centered: true
        shrink: true
        Accessible.ignored: true
    }
}
