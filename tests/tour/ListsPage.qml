import Kelvo.Samples

// A long money history in the virtualized list: only the rows in sight have views.
Item {
    anchors.fill: parent

    ColumnLayout {
        id: header

        x: list.leftMargin
        y: Theme.margin
        width: parent.width - 2 * x
        spacing: Theme.spaceTiny

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.space

            Heading { text: "Maya's money"; Layout.fillWidth: true }
            Badge { text: "5,000 entries"; fill: Theme.buttonNormal }
        }
        Label { text: "Every chore and every spend, newest first"; color: Theme.textMuted; size: Theme.captionSize }
    }
    ScrollListAdvancedVertical {
        id: list

        objectName: "ledger"
        anchors.top: header.bottom
        anchors.topMargin: Theme.space
        anchors.bottom: parent.bottom
        width: parent.width
        leftMargin: Math.max(Theme.margin, (width - Theme.pageWidth) / 2)
        rightMargin: leftMargin
        bottomMargin: Theme.margin
        spacing: Theme.spaceSmall

        viewTemplate: Component {
            SampleRowBase {
                id: row

                height: Theme.rowHeight + Theme.spaceLarge

                CardBackground { anchors.fill: parent }
                IconDisc {
                    id: disc

                    x: Theme.space
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: row.glyph
                    color: row.spending ? Theme.sunTint : Theme.tint
                    iconColor: row.spending ? Theme.orange : Theme.buttonNormal
                }
                ColumnLayout {
                    anchors.left: disc.right
                    anchors.leftMargin: Theme.space
                    anchors.right: amount.left
                    anchors.rightMargin: Theme.space
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 0

                    Label { text: row.title; Layout.fillWidth: true }
                    Label { text: row.note; color: Theme.textMuted; size: Theme.captionSize; Layout.fillWidth: true }
                }
                Label {
                    id: amount

                    anchors.right: parent.right
                    anchors.rightMargin: Theme.margin
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.amount
                    bold: true
                    color: row.spending ? Theme.negBalanceDark : Theme.posBalanceDark
                }
            }
        }
    }
}
