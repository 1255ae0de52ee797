import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Robot
import Kelvo.Children

// A child on the order screen: a card with the picture, the name and a grip. Holding it lifts it.
ChildOrderItemBase {
    id: row

    picture: avatar
    name: nameLabel
    implicitHeight: Theme.rowHeight + Theme.spaceSmall
    Accessible.role: Accessible.ListItem
    Accessible.name: nameLabel.text

    LongPressGesture {
        anchors.fill: parent
        minimumDuration: 0.4
    }
    CardBackground { anchors.fill: parent }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.space
        anchors.rightMargin: Theme.margin
        spacing: Theme.space

        ChildPicture {
            id: avatar

            Layout.preferredWidth: Theme.touchSize
            Layout.preferredHeight: Theme.touchSize
        }
        Label {
            id: nameLabel

            Layout.fillWidth: true
            size: Theme.headingSize
            bold: true
            shrink: true
        }
        Icon {
            text: "drag_indicator"
            color: Theme.textMuted
        }
    }
}
