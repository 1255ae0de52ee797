import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.ChoreEditor

// A child's chores in the order the child sees them: the child's name and a hint on top, the chores as cards to drag.
AssignChoreScreenBase {
    id: screen

    nameText: nameLabel
    descriptionText: descriptionLabel
    reorderText: hint
    noChoresMessage: empty.textLabel
    assignScroll: list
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
            Layout.topMargin: Theme.space
            spacing: Theme.spaceTiny

            Heading { id: nameLabel }
            Paragraph {
                id: descriptionLabel

                color: Theme.textMuted
            }
            Paragraph {
                id: hint

                Layout.bottomMargin: Theme.spaceSmall
                size: Theme.captionSize
                color: Theme.textMuted
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                AssignChoreScrollList {
                    id: list

                    // Reaches into the page's margins, so that its scrollbar runs beside the cards, not over them.
                    anchors.fill: parent
                    anchors.leftMargin: -Theme.margin
                    anchors.rightMargin: -Theme.margin
                    leftPadding: Theme.margin
                    rightPadding: Theme.margin
                    spacing: Theme.spaceSmall
                    bottomPadding: Theme.margin
                    viewTemplate: Component { AssignChoreItem {} }
                }
                EmptyState {
                    id: empty

                    anchors.centerIn: parent
                    visible: !list.visible
                    source: "pictures/no_chores.svg"
                }
            }
        }
    }
}
