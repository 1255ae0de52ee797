import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Children

// An account in the table: a card with its picture, its name, the goal, the progress, the share of earnings and the
// balance on a dark pill, then the button for its menu. A long press lifts the row to move it.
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

    readonly property bool stacked: width < Theme.pageWidth

    LongPressGesture { anchors.fill: parent }
    Item {
        id: content

        anchors.fill: parent

        CardBackground { anchors.fill: parent }
        // One line where there is room; on a phone the name takes the whole first line and the figures stand on a
        // second one, still in the header's columns.
        GridLayout {
            id: line

            anchors.fill: parent
            anchors.leftMargin: Theme.spaceSmall
            anchors.rightMargin: Theme.spaceTiny
            anchors.topMargin: row.stacked ? Theme.spaceSmall : 0
            anchors.bottomMargin: row.stacked ? Theme.spaceSmall : 0
            columnSpacing: Theme.spaceTiny
            rowSpacing: 0

            Item {
                id: pictureBox

                Layout.row: 0
                Layout.column: 0
                Layout.rowSpan: row.stacked ? 2 : 1
                Layout.alignment: row.stacked ? Qt.AlignTop : Qt.AlignVCenter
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

                Layout.row: 0
                Layout.column: 1
                Layout.columnSpan: row.stacked ? 5 : 1
                Layout.fillWidth: true
                Layout.leftMargin: Theme.spaceTiny
                bold: true
                wrap: true
                maximumLineCount: 2
            }
            Item {
                id: goalCell

                Layout.row: row.stacked ? 1 : 0
                Layout.column: 2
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

                Layout.row: row.stacked ? 1 : 0
                Layout.column: 3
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

                Layout.row: row.stacked ? 1 : 0
                Layout.column: 4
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

                Layout.row: row.stacked ? 1 : 0
                Layout.column: 5
                Layout.minimumWidth: row.columnWidths[3]
                implicitWidth: balanceLabel.implicitWidth + 2 * Theme.spaceSmall
                implicitHeight: balanceLabel.implicitHeight + Theme.spaceSmall

                // As wide as the column, so that the pills of all rows line up.
                Box {
                    anchors.centerIn: parent
                    width: parent.width
                    height: parent.implicitHeight
                    radius: height / 2
                    color: Theme.outline
                }
                Label {
                    id: balanceLabel

                    anchors.centerIn: parent
                    size: Theme.captionSize
                    bold: true
                }
            }
            // Keeps the name's line from pushing the figures out of their columns.
            Item {
                Layout.row: 1
                Layout.column: 1
                Layout.fillWidth: true
                visible: row.stacked
            }
            IconButton {
                id: edit

                Layout.row: 0
                Layout.column: 6
                Layout.rowSpan: row.stacked ? 2 : 1

                glyph: "more_vert"
                textKey: "ACCOUNTS_AND_GOALS_ROW_MENU"
            }
        }
    }
}
