import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.ChoreEditor

// The grid: the children's names turned on their side over their columns, the chores as cards with a box per child,
// and Add and Apply at the foot.
MultiChoreAssignScreenBase {
    id: screen

    add: addButton
    apply: applyButton
    tapChildInstructions: instructions
    headerNamePanel: header
    headerContent: names
    noChoresMessage: empty.textLabel
    assignScroll: list
    headerScroll: namesScroll
    horzScrollPanel: namesBar
    headerNameTemplate: Component { MultiChoreChildNameColumnHeader {} }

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
            spacing: 0

            RowLayout {
                id: header

                Layout.fillWidth: true
                Layout.fillHeight: false
                Layout.preferredHeight: screen.headerHeight
                Layout.topMargin: Theme.spaceSmall
                spacing: Theme.spaceSmall

                Label {
                    id: instructions

                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignBottom
                    Layout.leftMargin: Theme.spaceSmall
                    wrap: true
                    size: Theme.captionSize
                    color: Theme.textMuted
                }
                // The names scroll sideways; what they cut off at either end fades into the ground.
                Item {
                    Layout.preferredWidth: screen.stripWidth
                    Layout.fillHeight: true

                    MultiChoreHeaderNameScrollList {
                        id: namesScroll

                        anchors.fill: parent
                        contentWidth: names.width
                        horizontalScrollbar: namesBar

                        Row {
                            id: names

                            height: namesScroll.height
                        }
                    }
                    EdgeFade {
                        objectName: "moreLeft"
                        ground: Theme.background
                        leading: true
                        width: Theme.space
                        height: parent.height
                        visible: namesScroll.content.x < -1
                    }
                    EdgeFade {
                        objectName: "moreRight"
                        ground: Theme.background
                        x: parent.width - width
                        width: Theme.space
                        height: parent.height
                        visible: namesScroll.content.x + names.width > namesScroll.width + 1
                    }
                }
            }
            Scrollbar {
                id: namesBar

                Layout.preferredWidth: screen.stripWidth
                Layout.preferredHeight: Theme.spaceSmall
                Layout.alignment: Qt.AlignRight
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                MultiChoreAssignScrollList {
                    id: list

                    // Reaches into the page's margins, so that its scrollbar runs beside the cards, not over them.
                    anchors.fill: parent
                    anchors.leftMargin: -Theme.margin
                    anchors.rightMargin: -Theme.margin
                    leftMargin: Theme.margin
                    rightMargin: Theme.margin
                    topMargin: Theme.spaceTiny
                    bottomMargin: Theme.margin
                    spacing: Theme.spaceSmall
                    viewTemplate: Component { MultiChoreAssignItem {} }
                }
                EmptyState {
                    id: empty

                    anchors.centerIn: parent
                    visible: !list.visible
                    source: "pictures/no_chores.svg"
                }
            }
        }
        ActionBar {
            Button {
                id: addButton

                kind: Button.Secondary
                glyph: "add"
            }
            Button {
                id: applyButton

                glyph: "check"
            }
        }
    }
}
