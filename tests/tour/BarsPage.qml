// What a screen under the bars might show: the children, or one child's money.
Rectangle {
    property bool child: false

    anchors.fill: parent
    color: Theme.background

    ColumnLayout {
        y: Theme.margin
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 2 * Theme.margin, Theme.pageWidth)
        spacing: Theme.space
        visible: !parent.child

        Section {
            title: "This week"

            RowButton { text: "Mia"; glyph: "face"; value: "$12.50"; note: "2 chores to do today" }
            Divider {}
            RowButton { text: "Leo"; glyph: "face"; value: "$4.00"; note: "All done!" }
            Divider {}
            RowButton { text: "Nora"; glyph: "face"; value: "$7.25"; note: "1 chore to do today" }
        }
    }
    ColumnLayout {
        y: Theme.margin
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 2 * Theme.margin, Theme.pageWidth)
        spacing: Theme.space
        visible: parent.child

        Section {
            title: "Savings"

            RowButton { text: "Main balance"; glyph: "savings"; value: "$12.50" }
            Divider {}
            RowButton { text: "New bike"; glyph: "pedal_bike"; value: "$30.00"; note: "Goal of $120.00" }
        }
    }
}
