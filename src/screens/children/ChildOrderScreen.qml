import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Children

// The five orders in a card, the children under it as cards that can be dragged in the family's own order, and Save
// at the foot.
ChildOrderScreenBase {
    id: screen

    scrollChildren: list
    scrollChildrenFader: listFader
    howToReorder: hint
    sortOptions: options
    totalHighestFirst: highest
    totalLowestFirst: lowest
    nameAscending: ascending
    nameDescending: descending
    customOrder: custom
    saveButton: save
    dragIndicatorTemplate: Component { ScrollDragIndicator {} }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.maximumWidth: Theme.pageWidth
            Layout.alignment: Qt.AlignHCenter
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            Layout.topMargin: Theme.margin
            spacing: Theme.space

            Card {
                id: options

                padding: 0
                verticalPadding: Theme.spaceTiny
                spacing: 0

                RadioRow {
                    id: highest

                    glyph: "trending_down"
                }
                RadioRow {
                    id: lowest

                    glyph: "trending_up"
                }
                RadioRow {
                    id: ascending

                    glyph: "sort_by_alpha"
                }
                RadioRow {
                    id: descending

                    glyph: "sort_by_alpha"
                }
                RadioRow {
                    id: custom

                    glyph: "swap_vert"
                }
            }
            Paragraph {
                id: hint

                Layout.leftMargin: Theme.spaceSmall
                size: Theme.captionSize
                color: Theme.textMuted
            }
            Item {
                id: listFader

                Layout.fillWidth: true
                Layout.fillHeight: true

                ChildOrderScrollList {
                    id: list

                    anchors.fill: parent
                    spacing: Theme.spaceSmall
                    bottomPadding: Theme.space
                    viewTemplate: Component { ChildOrderItem {} }
                }
            }
        }
        ActionBar {
            Button {
                id: save

                glyph: "check"
            }
        }
    }
}
