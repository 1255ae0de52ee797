import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Settings

// The zones, sorted by offset or by name, the family's marked.
TimeZonePickerScreenBase {
    id: screen

    scrollView: list
    sortTimeZones: sortLabel
    byOffset: offsetSegment
    byName: nameSegment

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.maximumWidth: Theme.pageWidth
            Layout.alignment: Qt.AlignHCenter
            Layout.margins: Theme.margin
            Layout.bottomMargin: Theme.spaceSmall
            spacing: Theme.space

            Label {
                id: sortLabel

                size: Theme.captionSize
                bold: true
                color: Theme.textMuted
            }
            SegmentedGroup {
                Segment { id: offsetSegment; Layout.fillWidth: true }
                Segment { id: nameSegment; Layout.fillWidth: true }
            }
        }
        TimeZoneScrollList {
            id: list

            Layout.fillWidth: true
            Layout.fillHeight: true
            leftMargin: Math.max(Theme.margin, (width - Theme.pageWidth) / 2)
            rightMargin: leftMargin
            bottomMargin: Theme.margin
            spacing: 0
            viewTemplate: Component {
                TimezoneItemBase {
                    id: row

                    height: Theme.rowHeight
                    offset: offsetLabel
                    name: nameLabel
                    selected: toggle

                    PickerRow {
                        id: toggle

                        anchors.fill: parent
                        flipsOnTap: false
                        Component.onCompleted: Clicked.connect(row.PressedItem)

                        Label {
                            id: offsetLabel

                            Layout.preferredWidth: Theme.tileSize
                            bold: true
                            color: Theme.buttonPressed
                        }
                        Label {
                            id: nameLabel

                            Layout.fillWidth: true
                        }
                    }
                }
            }
        }
    }
}
