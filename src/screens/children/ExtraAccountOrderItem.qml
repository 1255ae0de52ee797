import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Children

// An account in the table: a card with its picture, its name, the goal, the progress, the share of earnings and the
// balance on a pill, then the button for its menu. A long press lifts the row to move it.
ExtraAccountOrderItemBase {
    id: row

    pictureFader: pictureBox
    blankSprite: blank
    picture: photo
    pictureButton: photoButton
    name: nameLabel
    fader: content
    savingsgoalElement: goalCell
    savingsgoalText: goalLabel
    progressElement: progressCell
    progressText: progressLabel
    autodepositElement: depositCell
    autodepositText: depositLabel
    balanceElement: balanceCell
    balanceText: balanceLabel
    checkMark: check
    editButton: edit
    implicitHeight: Math.max(Theme.rowHeight, line.implicitHeight + 2 * Theme.spaceSmall)

    LongPressGesture { anchors.fill: parent }
    Item {
        id: content

        anchors.fill: parent

        CardBackground { anchors.fill: parent }
        RowLayout {
            id: line

            anchors.fill: parent
            anchors.leftMargin: Theme.spaceSmall
            anchors.rightMargin: Theme.spaceTiny
            spacing: Theme.spaceTiny

            Item {
                id: pictureBox

                Layout.preferredWidth: Theme.touchSize - Theme.spaceSmall
                Layout.preferredHeight: Layout.preferredWidth

                IconDisc {
                    id: blank

                    anchors.fill: parent
                    glyph: "savings"
                    color: Theme.sunTint
                    iconColor: Theme.orange
                }
                Picture {
                    id: photo

                    anchors.fill: parent
                    crop: true
                    radius: width / 2
                }
                ButtonBase {
                    id: photoButton

                    anchors.fill: parent
                    text: nameLabel.text
                }
            }
            Label {
                id: nameLabel

                Layout.fillWidth: true
                Layout.leftMargin: Theme.spaceTiny
                bold: true
                wrap: true
                maximumLineCount: 2
            }
            Item {
                id: goalCell

                Layout.minimumWidth: row.columnWidths[0]
                implicitWidth: goalLabel.implicitWidth + Theme.spaceTiny
                implicitHeight: goalLabel.implicitHeight

                Label {
                    id: goalLabel

                    anchors.fill: parent
                    size: Theme.captionSize
                    centered: true
                }
            }
            Item {
                id: progressCell

                Layout.minimumWidth: row.columnWidths[1]
                implicitWidth: progressLabel.implicitWidth + Theme.spaceTiny
                implicitHeight: progressLabel.implicitHeight

                Label {
                    id: progressLabel

                    anchors.fill: parent
                    size: Theme.captionSize
                    centered: true
                    color: Theme.textMuted
                }
                Icon {
                    id: check

                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: progressLabel.top
                    text: "check_circle"
                    size: Theme.bodySize
                    color: Theme.leafDark
                }
            }
            Item {
                id: depositCell

                Layout.minimumWidth: row.columnWidths[2]
                implicitWidth: depositLabel.implicitWidth + Theme.spaceTiny
                implicitHeight: depositLabel.implicitHeight

                Label {
                    id: depositLabel

                    anchors.fill: parent
                    size: Theme.captionSize
                    centered: true
                    color: Theme.textMuted
                }
            }
            Item {
                id: balanceCell

                Layout.minimumWidth: row.columnWidths[3]
                implicitWidth: balanceLabel.implicitWidth + 2 * Theme.spaceSmall
                implicitHeight: balanceLabel.implicitHeight + Theme.spaceSmall

                // As wide as the column, so that the pills of all rows line up.
                Rectangle {
                    anchors.centerIn: parent
                    width: parent.width
                    height: parent.implicitHeight
                    radius: height / 2
                    color: Theme.textNormal
                }
                Label {
                    id: balanceLabel

                    anchors.centerIn: parent
                    size: Theme.captionSize
                    bold: true
                }
            }
            IconButton {
                id: edit

                glyph: "more_vert"
                textKey: "ACCOUNTS_AND_GOALS_ROW_MENU"
            }
        }
    }
}
