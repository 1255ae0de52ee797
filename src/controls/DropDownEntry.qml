import QtQuick
import QtQuick.Layouts
import Kelvo.Controls

// One option in the open list of a DropDown: its picture if it has one, its text, and a tick when it is chosen.
DropdownItemBase {
    id: entry

    property bool roundPicture: true

    label: caption
    image: picture
    width: parent ? parent.width : implicitWidth
    implicitWidth: row.implicitWidth + 2 * Theme.space
    implicitHeight: Theme.rowHeight
    Accessible.role: Accessible.ListItem
    Accessible.name: text
    Accessible.selected: isOn

    Box {
        anchors.fill: parent
        anchors.margins: Theme.spaceTiny
        radius: Theme.radiusSmall
        color: entry.pressed ? Theme.tintPressed : entry.isOn || entry.activeFocus ? Theme.tint : Theme.clear
        border.width: entry.keyboardFocus ? Theme.borderWidth : 0
        border.color: Theme.sun
    }
    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: Theme.space
        anchors.rightMargin: Theme.space
        spacing: Theme.spaceSmall

        Picture {
            id: picture

            Layout.preferredWidth: Theme.iconSizeLarge
            Layout.preferredHeight: Layout.preferredWidth
            radius: entry.roundPicture ? width / 2 : Theme.radiusTiny
        }
        Label {
            id: caption

            Layout.fillWidth: true
            bold: entry.isOn
            color: Theme.textNormal
        }
        Icon {
            visible: entry.isOn
            size: Theme.iconSizeMedium
            text: "check"
        }
    }
}
