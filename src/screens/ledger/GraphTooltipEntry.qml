import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Ledger

// One line of the day tooltip: its text, a smaller line under it, and the amount in the right-hand column.
GraphTooltipEntryBase {
    id: entry

    textObject: textLabel
    subtextObject: subtextLabel
    valueObject: valueLabel
    Layout.fillWidth: true
    implicitWidth: row.implicitWidth + leftPadding
    implicitHeight: row.implicitHeight + topPadding + bottomPadding

    RowLayout {
        id: row

        x: entry.leftPadding
        y: entry.topPadding
        width: entry.width - entry.leftPadding
        spacing: Theme.space

        ColumnLayout {
            Layout.fillWidth: true
            Layout.maximumWidth: entry.maxTextWidth > 0 ? entry.maxTextWidth : -1
            Layout.alignment: Qt.AlignTop
            spacing: 0

            Label {
                id: textLabel

                Layout.fillWidth: true
                Layout.maximumWidth: entry.maxTextWidth > 0 ? entry.maxTextWidth : -1
                size: Theme.captionSize
                bold: entry.boldText
                wrap: !entry.singleLine
            }
            Label {
                id: subtextLabel

                Layout.fillWidth: true
                Layout.maximumWidth: entry.maxTextWidth > 0 ? entry.maxTextWidth : -1
                size: Theme.smallSize
                color: Theme.textMuted
                wrap: true
            }
        }
        Label {
            id: valueLabel

            Layout.minimumWidth: entry.valueMinWidth
            Layout.alignment: Qt.AlignTop
            size: Theme.captionSize
            bold: entry.boldValue
            horizontalAlignment: Text.AlignRight
        }
    }
}
