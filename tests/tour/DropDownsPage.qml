import Kelvo.Samples

ColumnLayout {
    anchors.top: parent.top
    anchors.topMargin: Theme.spaceLarge
    anchors.horizontalCenter: parent.horizontalCenter
    width: Math.min(parent.width - 2 * Theme.margin, Theme.pageWidth)
    spacing: Theme.space

    Card {
        FormField {
            text: "Repeats"

            DropDown { objectName: "repeats" }
        }
        FormField {
            text: "Whose chore"

            DropDown { objectName: "child" }
        }
        ButtonRow {
            FormField {
                text: "Has the keyboard"

                DropDown { objectName: "focused" }
            }
            FormField {
                text: "Locked"

                DropDown { objectName: "locked"; enabled: false }
            }
        }
        FormField {
            text: "Nothing to choose yet"

            DropDown { objectName: "empty" }
        }
        FormField {
            text: "From account"

            SampleDropDown { objectName: "account" }
        }
    }
}
