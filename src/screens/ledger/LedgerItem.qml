import QtQuick
import Kelvo.Controls
import Kelvo.Ledger

// One ledger entry: day and year at the left, its lines in the middle, what it did in the colour of its sign and the
// balance after it on a small dark chip at the right, or what it would do with its status; the edit button at the end.
// The loader row is a spinner. A ledger makes a view for every row in sight, so the columns have fixed widths and the
// lines stand one under another by their own heights, without layouts to work them out.
LedgerItemBase {
    id: row

    readonly property real moneyWidth: Theme.amountWidth

    backgroundFader: card
    backgroundButton: tap
    expander: dots
    expandButton: dotsButton
    content: layout
    date: dayLabel
    year: yearLabel
    name: nameLabel
    infoLine2: line2
    choreMark: tick
    infoLine3Template: Component {
        Label {
            y: lines.foldedHeight
            width: lines.width
            visible: row.expanded && text !== ""
            size: Theme.captionSize
            color: Theme.textMuted
            wrap: true
        }
    }
    amount: amountLabel
    balance: balanceLabel
    unapprovedBlock: pending
    unapprovedTemplate: Component { LedgerUnapprovedLines { anchors.fill: parent } }
    editColm: edit
    editButton: edit
    loaderTemplate: Component { LedgerPageLoader { anchors.fill: parent } }
    height: !layout.visible ? Theme.rowHeight
                            : row.tweenHeight >= 0 ? row.tweenHeight
                                                   : Math.max(Theme.rowHeight, layout.implicitHeight + 2 * Theme.spaceSmall)
    clip: row.tweenHeight >= 0

    ButtonBase {
        id: tap

        anchors.fill: parent
        textKey: "LEDGER_SCREEN_ROW"

        // On the cream of every other card, so that the list reads as the app's own.
        CardBackground {
            id: card

            objectName: "rowCard"
            anchors.fill: parent
            radius: Theme.radiusSmall
            color: tap.pressed && tap.enabled ? Theme.tintPressed : Theme.backgroundLight
        }
    }
    Item {
        id: layout

        x: Theme.spaceSmall
        y: Theme.spaceSmall
        width: parent.width - 2 * Theme.spaceSmall
        implicitHeight: Math.max(Theme.touchSize, dotsButton.height, lines.height)

        // The day, and under it the dots that open the row; the whole column opens it.
        ButtonBase {
            id: dotsButton

            width: Theme.photoSize
            height: dots.y + dots.height
            enabled: row.expandable
            textKey: "LEDGER_SCREEN_MORE"

            Label {
                id: dayLabel

                width: parent.width
                size: Theme.captionSize
                bold: true
                centered: true
                shrink: true
            }
            Label {
                id: yearLabel

                y: dayLabel.height
                width: parent.width
                size: Theme.smallSize
                centered: true
                color: Theme.textMuted
            }
            ExpanderDots {
                id: dots

                x: (parent.width - width) / 2
                y: yearLabel.y + yearLabel.height
                implicitHeight: Theme.spaceSmall
                opacity: row.expandable ? 1 : 0
            }
        }
        // The lines take the room between the day and the money, each under the ones before it that show.
        Item {
            id: lines

            // As tall as the title and the second line; the third, made when the row first opens, goes under them.
            readonly property real foldedHeight: {
                if (!line2.visible) return line2.y
                return line2.y + Math.max(line2.height, tick.visible ? tick.y - line2.y + tick.height : 0)
            }

            x: dotsButton.width + Theme.spaceSmall
            width: money.x - Theme.spaceSmall - x
            height: row.infoLine3 && row.infoLine3.visible ? row.infoLine3.y + row.infoLine3.height : foldedHeight

            Label {
                id: nameLabel

                width: parent.width
                bold: true
                wrap: true
                maximumLineCount: row.expanded ? undefined : row.foldedLines
            }
            // The row works out this room (the mark and the space after it) when it measures a record.
            Icon {
                id: tick

                // Beside the first line, however many the text takes.
                y: line2.y + Math.max(0, (line2.implicitHeight / Math.max(1, line2.textItem.lineCount) - height) / 2)
                visible: row.choreCheck >= 0 && line2.visible
                text: row.choreCheck === 1 ? "check_box" : "check_box_outline_blank"
                size: Theme.captionSize
                color: Theme.buttonNormal
            }
            Label {
                id: line2

                x: tick.visible ? tick.width + Theme.spaceTiny : 0
                y: nameLabel.visible ? nameLabel.height : 0
                width: parent.width - x
                size: Theme.captionSize
                color: Theme.textMuted
                wrap: true
                maximumLineCount: row.expanded ? undefined : row.foldedLines
            }
        }
        // What the entry did, in the sign's colour on the card, and the balance after it on its own small dark chip.
        Item {
            id: money

            // Keeps the edit button's room when the row can't be changed, so that the amounts stay under their captions.
            x: edit.x - Theme.spaceSmall - width
            width: row.moneyWidth + Theme.spaceSmall + balanceChip.width
            height: Theme.touchSize

            Label {
                id: amountLabel

                anchors.verticalCenter: parent.verticalCenter
                width: row.moneyWidth
                visible: !pending.visible
                horizontalAlignment: Text.AlignRight
                size: Theme.bodySize
                bold: true
                shrink: true
            }
            Box {
                id: balanceChip

                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: row.moneyWidth + Theme.spaceSmall
                height: balanceLabel.implicitHeight + Theme.spaceSmall
                visible: !pending.visible
                radius: height / 2
                color: Theme.outline

                Label {
                    id: balanceLabel

                    anchors.centerIn: parent
                    width: parent.width - Theme.spaceSmall
                    horizontalAlignment: Text.AlignHCenter
                    size: Theme.captionSize
                    shrink: true
                }
            }
            Box {
                id: pending

                anchors.fill: parent
                radius: Theme.radiusSmall
                color: Theme.tint
            }
        }
        IconButton {
            id: edit

            x: parent.width - width
            glyph: "more_vert"
        }
    }
}
