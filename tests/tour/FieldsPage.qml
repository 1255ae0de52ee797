ColumnLayout {
    anchors.centerIn: parent
    width: Math.min(parent.width - 2 * Theme.margin, Theme.pageWidth)
    spacing: Theme.space

    ExpandableToggleGroup { toggles: [open, closed] }
    ImageSwapToggleGroup { toggles: [withhold, deduct] }
    ExpandableToggle {
        id: open

        text: "An open section"
        glyph: "edit"

        TQ_RichInputField { placeholder: "Name" }
        ButtonRow {
            TQ_RichInputField { placeholder: "E-mail"; glyph: "mail_outline" }
            TQ_RichInputField {
                glyph: "lock_outline"
                contentType: TQ_RichInputFieldBase.Password
                text: "secret"

                IconButton { text: "Show"; glyph: "visibility" }
            }
        }
        ButtonRow {
            FormField {
                text: "Weekly allowance"

                AmountField { text: "5.00" }
            }
            FormField {
                text: "Disabled"

                AmountField { text: "128.50"; enabled: false }
            }
        }
        MultiLineField { lines: 3; text: "Several lines of text wrap in their box, and scroll once it is full." }
        ButtonRow {
            ImageSwapToggle { id: withhold; text: "Withhold"; glyph: "pause_circle_outline" }
            ImageSwapToggle { id: deduct; text: "Deduct"; glyph: "remove_circle_outline" }
        }
        Paragraph {
            markup: true
            text: "A text can hold <a href='terms'>a link</a>."

            RichTextHyperlinks {}
        }
    }
    ExpandableToggle {
        id: closed

        text: "A closed section"
        note: "With a summary of what it holds"
        glyph: "lock"

        Paragraph { text: "Folded away" }
    }
}
