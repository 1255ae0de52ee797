import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Ledger

// A ledger row's menu: a dimmed screen and a small card that unfolds from the row's button with Edit, Approve,
// Unapprove and Delete, of which only those that the row allows show.
LedgerPopupMenuScreenBase {
    id: screen

    blockerPanel: blocker
    blockerButton: outside
    blockerFader: dim
    menuPanel: menu
    menuPanelFader: menu
    menuContainer: container
    menuLayout: choices
    editButton: editChoice
    approveButton: approveChoice
    unapproveButton: unapproveChoice
    deleteButton: deleteChoice

    Scrim { id: dim }
    ButtonBase {
        id: outside

        anchors.fill: parent
        textKey: "COMMON_CANCEL"
    }
    // The menu unfolds no nearer to the edges than this.
    Item {
        id: blocker

        anchors.fill: parent
        anchors.margins: Theme.spaceSmall

        Item {
            id: menu

            width: container.width
            height: container.height

            CardBackground {
                anchors.fill: parent
                radius: Theme.radiusSmall
            }
            Item {
                id: container

                // The size it unfolds from: the button that opened it.
                width: Theme.touchSize
                height: Theme.touchSize
                clip: true

                ColumnLayout {
                    id: choices

                    width: Math.max(implicitWidth, Theme.menuWidth)
                    spacing: 0

                    RowButton {
                        id: editChoice

                        glyph: "edit"
                        chevron: false
                    }
                    RowButton {
                        id: approveChoice

                        glyph: "check_circle_outline"
                        chevron: false
                    }
                    RowButton {
                        id: unapproveChoice

                        glyph: "remove_done"
                        chevron: false
                    }
                    RowButton {
                        id: deleteChoice

                        glyph: "delete_outline"
                        color: Theme.danger
                        chevron: false
                    }
                }
            }
        }
    }
}
