import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.ChoreEditor

// A child of the chore group: the picture, the name and, for a money chore, the reward on a button. A long press
// lifts the row to move the child in the turn order.
AssigneesOrderItemBase {
    id: row

    picture: photo
    nameText: nameLabel
    rewardButton: rewardPill
    implicitHeight: Theme.rowHeight

    LongPressGesture { anchors.fill: parent }
    CardBackground { anchors.fill: parent }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.spaceSmall
        anchors.rightMargin: Theme.spaceSmall
        spacing: Theme.space

        Picture {
            id: photo

            Layout.preferredWidth: Theme.touchSize - Theme.spaceSmall
            Layout.preferredHeight: Layout.preferredWidth
            crop: true
            radius: width / 2
        }
        Label {
            id: nameLabel

            Layout.fillWidth: true
        }
        Icon {
            text: "drag_handle"
            color: Theme.textMuted
        }
        Button {
            id: rewardPill

            Layout.fillWidth: false
            Layout.preferredWidth: Math.max(implicitWidth, row.rewardWidth)
            glyph: "edit"
        }
    }
}
