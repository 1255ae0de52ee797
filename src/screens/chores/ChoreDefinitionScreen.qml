import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Chores

// The family's library of chores: a caption, then a card for each chore.
ChoreDefinitionScreenBase {
    id: screen

    caption: captionLabel
    list: definitions

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spaceSmall

        Label {
            id: captionLabel

            Layout.fillWidth: true
            Layout.maximumWidth: Theme.pageWidth
            Layout.alignment: Qt.AlignHCenter
            Layout.margins: Theme.margin
            Layout.bottomMargin: 0
            wrap: true
            color: Theme.textMuted
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            DefinitionChoreScrollListBase {
                id: definitions

                anchors.fill: parent
                horizontal: false
                scrollSensitivity: Theme.rowHeight
                verticalScrollbar: Scrollbar {}
                leftPadding: Math.max(Theme.margin, (width - Theme.pageWidth) / 2)
                rightPadding: Math.max(Theme.margin, (width - Theme.pageWidth) / 2)
                topPadding: Theme.spaceSmall
                bottomPadding: Theme.margin
                spacing: Theme.spaceSmall
                viewTemplate: Component { ChoreDefinitionItem {} }
            }
            EmptyState {
                anchors.centerIn: parent
                visible: screen.empty
                source: "pictures/no_chores.svg"
                titleKey: "CHORE_DEFINITION_SCREEN_EMPTY_TITLE"
                textKey: "CHORE_DEFINITION_SCREEN_HELP_EMPTY"
            }
        }
    }
}
