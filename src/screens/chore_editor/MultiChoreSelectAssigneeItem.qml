import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Robot
import Kelvo.ChoreEditor

// A child who may do the chore: the picture, the name and the box to tick.
MultiChoreSelectAssigneeItemBase {
    id: row

    check: box
    picture: photo
    nameText: nameLabel
    width: parent ? parent.width : implicitWidth
    implicitHeight: Theme.rowHeight

    Box {
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: box.isOn ? Theme.tint : Theme.clear
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.spaceSmall
        anchors.rightMargin: Theme.spaceTiny
        spacing: Theme.space

        ChildPicture {
            id: photo

            Layout.preferredWidth: Theme.touchSize - Theme.spaceSmall
            Layout.preferredHeight: Layout.preferredWidth
        }
        Label {
            id: nameLabel

            Layout.fillWidth: true
            Accessible.ignored: true
        }
        CheckBox {
            id: box

            showText: false
        }
    }
}
