import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Robot

// The built-in avatars as a grid of cards, as many to a row as fit.
AvatarsScreenBase {
    id: screen

    content: grid
    avatarTemplate: tile

    readonly property real padding: Theme.margin
    readonly property real cell: Math.max(Theme.touchSize,
                                          (Math.min(width, Theme.pageWidthWide) - 2 * padding
                                           - (grid.columns - 1) * grid.columnSpacing) / grid.columns)

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    ScrollView {
        anchors.fill: parent
        contentHeight: grid.implicitHeight + 2 * screen.padding

        GridLayout {
            id: grid

            x: (screen.width - width) / 2
            y: screen.padding
            width: Math.min(screen.width, Theme.pageWidthWide) - 2 * screen.padding
            columns: Math.max(3, Math.min(6, Math.floor((screen.width - 2 * screen.padding) / Theme.tileSize)))
            columnSpacing: Theme.space
            rowSpacing: Theme.space
        }
    }
    Component {
        id: tile

        AvatarItemBase {
            Layout.preferredWidth: screen.cell
            Layout.preferredHeight: screen.cell
            avatarImage: face
            button: card

            CardButton {
                id: card

                anchors.fill: parent
            }
            Picture {
                id: face

                anchors.fill: parent
                anchors.margins: Theme.spaceSmall
                radius: Theme.radiusSmall
            }
        }
    }
}
