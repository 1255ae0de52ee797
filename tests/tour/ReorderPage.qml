import KelvoTests

Item {
    anchors.fill: parent

    ColumnLayout {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.margin
        width: Math.min(parent.width - 2 * Theme.margin, Theme.pageWidth)
        height: parent.height - 2 * Theme.margin
        spacing: Theme.spaceSmall

        Heading { text: "Order of the children" }
        Paragraph {
            text: "Hold a child's row for a moment, then drag it to where it belongs."
            color: Theme.textMuted
        }
        ScrollList {
            objectName: "list"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: Theme.spaceSmall
            spacing: Theme.spaceTiny
            bottomPadding: Theme.spaceTiny
            viewTemplate: Component {
                SampleChildRow {
                    id: row

                    readonly property var accents: [Theme.sun, Theme.coral, Theme.leaf, Theme.sky, Theme.plum,
                                                    Theme.orange]

                    implicitHeight: Theme.rowHeight + Theme.spaceSmall

                    LongPressGesture { anchors.fill: parent }
                    CardBackground { anchors.fill: parent }
                    FormRow {
                        anchors.fill: parent
                        glyph: "face"
                        text: row.title
                        note: row.note

                        Icon {
                            text: "drag_indicator"
                            color: Theme.textMuted
                        }
                    }
                    Rectangle {
                        // The child's colour, on the disc of the form row.
                        x: Theme.margin
                        anchors.verticalCenter: parent.verticalCenter
                        width: Theme.iconSize + Theme.space
                        height: width
                        radius: width / 2
                        color: row.accents[row.accent % row.accents.length]

                        Icon {
                            anchors.centerIn: parent
                            size: parent.width * 0.58
                            text: "face"
                            color: Theme.outline
                        }
                    }
                }
            }
        }
    }
}
