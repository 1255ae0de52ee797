import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Ledger

// One ledger entry: day and year at the left, its lines in the middle, what it did in the colour of its sign and the
// balance after it on a small dark chip at the right, or what it would do with its status; the edit button at the end.
// The loader row is a spinner.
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
    infoLine3: line3
    amount: amountLabel
    balance: balanceLabel
    unapprovedBlock: pending
    unapprovedAmount: pendingAmount
    unapprovedStatus: pendingStatus
    editColm: editColumn
    editButton: edit
    dataLoader: loader
    spinner: spinnerCard
    retry: retryLabel
    height: loader.visible ? Theme.rowHeight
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
    RowLayout {
        id: layout

        x: Theme.spaceSmall
        y: Theme.spaceSmall
        width: parent.width - 2 * Theme.spaceSmall
        spacing: Theme.spaceSmall

        // The day, and under it the dots that open the row; the whole column opens it.
        ButtonBase {
            id: dotsButton

            Layout.preferredWidth: Theme.photoSize
            Layout.alignment: Qt.AlignTop
            implicitHeight: dayColumn.implicitHeight
            enabled: row.expandable
            textKey: "LEDGER_SCREEN_MORE"

            ColumnLayout {
                id: dayColumn

                width: parent.width
                spacing: 0

                Label {
                    id: dayLabel

                    Layout.fillWidth: true
                    size: Theme.captionSize
                    bold: true
                    centered: true
                    shrink: true
                }
                Label {
                    id: yearLabel

                    Layout.fillWidth: true
                    size: Theme.smallSize
                    centered: true
                    color: Theme.textMuted
                }
                ExpanderDots {
                    id: dots

                    Layout.alignment: Qt.AlignHCenter
                    implicitHeight: Theme.spaceSmall
                    opacity: row.expandable ? 1 : 0
                }
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: 0

            Label {
                id: nameLabel

                Layout.fillWidth: true
                bold: true
                wrap: true
                maximumLineCount: row.expanded ? undefined : row.foldedLines
            }
            RowLayout {
                Layout.fillWidth: true
                visible: line2.text !== ""
                spacing: Theme.spaceTiny

                // The row works out this room (the mark and the space after it) when it measures a record.
                Icon {
                    id: tick

                    // Beside the first line, however many the text takes.
                    Layout.alignment: Qt.AlignTop
                    Layout.topMargin: {
                        const firstLine = line2.implicitHeight / Math.max(1, line2.textItem.lineCount)
                        return Math.max(0, (firstLine - implicitHeight) / 2)
                    }
                    visible: row.choreCheck >= 0
                    text: row.choreCheck === 1 ? "check_box" : "check_box_outline_blank"
                    size: Theme.captionSize
                    color: Theme.buttonNormal
                }
                Label {
                    id: line2

                    Layout.fillWidth: true
                    size: Theme.captionSize
                    color: Theme.textMuted
                    wrap: true
                    maximumLineCount: row.expanded ? undefined : row.foldedLines
                }
            }
            Label {
                id: line3

                Layout.fillWidth: true
                visible: row.expanded && text !== ""
                size: Theme.captionSize
                color: Theme.textMuted
                wrap: true
            }
        }
        // What the entry did, in the sign's colour on the card, and the balance after it on its own small dark chip.
        Item {
            Layout.preferredWidth: row.moneyWidth + Theme.spaceSmall + balanceChip.width
            Layout.preferredHeight: Theme.touchSize
            Layout.alignment: Qt.AlignTop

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

                ColumnLayout {
                    anchors.fill: parent
                    anchors.leftMargin: Theme.spaceSmall
                    anchors.rightMargin: Theme.spaceSmall
                    spacing: 0

                    Item { Layout.fillHeight: true }
                    Label {
                        id: pendingAmount

                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignRight
                        size: Theme.captionSize
                        strikeout: true
                        color: Theme.textMuted
                    }
                    Label {
                        id: pendingStatus

                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignRight
                        size: Theme.smallSize
                        shrink: true
                        color: Theme.textMuted
                    }
                    Item { Layout.fillHeight: true }
                }
            }
        }
        // Keeps its room when the row can't be changed, so that the amounts stay under their captions.
        Item {
            Layout.preferredWidth: Theme.touchSize
            Layout.alignment: Qt.AlignTop
            implicitHeight: Theme.touchSize

            Item {
                id: editColumn

                anchors.fill: parent

                IconButton {
                    id: edit

                    anchors.centerIn: parent
                    glyph: "more_vert"
                }
            }
        }
    }
    Item {
        id: loader

        anchors.fill: parent

        CardBackground {
            id: spinnerCard

            anchors.centerIn: parent
            width: Theme.spinnerSize
            height: width
            radius: width / 2

            Spinner {
                anchors.fill: parent
                anchors.margins: Theme.spaceSmall
            }
        }
        Label {
            id: retryLabel

            anchors.centerIn: parent
            width: parent.width - 2 * Theme.space
            size: Theme.captionSize
            centered: true
            wrap: true
            color: Theme.textMuted
        }
    }
}
