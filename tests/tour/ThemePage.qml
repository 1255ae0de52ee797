ColumnLayout {
    anchors.centerIn: parent
    width: Math.min(parent.width - 2 * Theme.margin, Theme.pageWidth)
    spacing: Theme.space

    Card {
        spacing: 0

        Label { text: "$128.50"; size: Theme.displaySize; bold: true }
        Label { text: "A title"; size: Theme.titleSize; bold: true }
        Heading { text: "A heading" }
        Paragraph { text: "Body text wraps when it is longer than its line, like this. Grüße, こんにちは." }
        Label { text: "A caption"; size: Theme.captionSize; color: Theme.textMuted }
    }
    Section {
        title: "Colours"
        padded: true

        GridLayout {
            columns: 7
            rowSpacing: Theme.spaceSmall
            columnSpacing: Theme.spaceSmall

            Repeater {
                model: [Theme.textNormal, Theme.buttonPressed, Theme.buttonNormal, Theme.buttonSelected, Theme.tintPressed,
                        Theme.tint, Theme.background, Theme.sun, Theme.orange, Theme.coral, Theme.danger, Theme.leaf,
                        Theme.sky, Theme.plum]

                Rectangle { Layout.fillWidth: true; implicitHeight: Theme.touchSize; radius: Theme.radiusSmall; color: modelData }
            }
        }
    }
    ButtonRow {
        TileButton { text: "Spend"; glyph: "shopping_cart"; accent: Theme.sky }
        TileButton { text: "Reward"; glyph: "star"; accent: Theme.sun }
        TileButton { text: "Chores"; glyph: "check_circle"; accent: Theme.leaf }
        TileButton { text: "Ledger"; glyph: "receipt"; enabled: false }
    }
    EmptyState {
        Layout.alignment: Qt.AlignHCenter
        source: "pictures/piggy_bank.svg"
        title: "Nothing here yet"
        text: "An empty list says what will fill it."
    }
}
