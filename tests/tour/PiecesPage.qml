Item {
    anchors.fill: parent

    ColumnLayout {
        y: Theme.margin
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 2 * Theme.margin, Theme.pageWidth)
        spacing: Theme.space

        ButtonRow {
            Button { text: "Primary"; glyph: "add" }
            Button { text: "Pressed" }
        }
        ButtonRow {
            Button { text: "Secondary"; kind: Button.Secondary }
            Button { text: "Danger"; kind: Button.Danger; glyph: "delete" }
        }
        ButtonRow {
            Button { text: "Quiet"; kind: Button.Quiet }
            Button { text: "Disabled"; enabled: false }
            Button { text: "A long caption shrinks"; kind: Button.Secondary }
        }
        RowLayout {
            spacing: Theme.space

            IconButton { text: "Filter"; glyph: "filter_list" }
            IconButton { text: "Edit"; glyph: "edit"; fill: Theme.tint }
            Badge { text: "3" }
            Badge { text: "Paused"; fill: Theme.sunTint; color: Theme.textNormal }
            Spinner {}
        }
        Section {
            title: "A section"

            RowButton { text: "Currency"; glyph: "payments"; value: "US Dollar" }
            Divider {}
            RowButton { text: "Notices"; glyph: "notifications"; note: "A note under the caption wraps when it has to." }
            Divider {}
            FormRow {
                text: "A row with a control"

                Button { text: "Change"; kind: Button.Secondary; implicitHeight: Theme.touchSize }
            }
        }
    }
    ActionBar {
        anchors.bottom: parent.bottom
        width: parent.width

        Button { text: "Cancel"; kind: Button.Secondary }
        Button { text: "Save" }
    }
    Scrim {
        objectName: "dialog"
        visible: false

        DialogFrame {
            glyph: "help_outline"
            title: "Save changes"

            Paragraph { text: "Would you like to save your changes before you go?"; centered: true }
            ButtonRow {
                Button { text: "No"; kind: Button.Secondary }
                Button { text: "Yes" }
            }
        }
    }
}
