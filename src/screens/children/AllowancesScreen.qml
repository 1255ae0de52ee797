import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Framework
import Kelvo.Children

// The home tab: the app's name with the bell, help and the lock, the children as cards, and the family's three
// buttons at the foot.
AllowancesScreenBase {
    id: screen

    appTitleText: title
    adminControls: staff
    bell: bellButton
    help: helpButton
    addChild: addButton
    assignChores: assignButton
    choresChart: chartButton
    lock: lockButton
    allowancesScroll: list

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.spaceSmall
            Layout.topMargin: Theme.spaceSmall
            spacing: Theme.spaceTiny

            Label {
                id: title

                Layout.fillWidth: true
                size: Theme.titleSize
                bold: true
                color: Theme.buttonPressed

                // Staff open their controls here; for everybody else the tap does nothing.
                ButtonBase {
                    id: staff

                    width: title.implicitWidth
                    height: parent.height
                    textKey: "ALLOWANCES_SCREEN_STAFF_CONTROLS"
                }
            }
            Item {
                implicitWidth: Theme.touchSize
                implicitHeight: Theme.touchSize

                IconButton {
                    id: bellButton

                    anchors.fill: parent
                    glyph: "notifications_none"
                    textKey: "ALLOWANCES_SCREEN_NOTICES"
                    visible: bellFace.look !== BellButtonBase.Hidden
                }
                BellButton {
                    id: bellFace

                    anchors.centerIn: parent
                }
            }
            IconButton {
                id: helpButton

                glyph: "help_outline"
            }
            LockButton { id: lockButton }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            AllowanceScrollList {
                id: list

                anchors.fill: parent
                leftPadding: Math.max(Theme.margin, (width - Theme.pageWidth) / 2)
                rightPadding: Math.max(Theme.margin, (width - Theme.pageWidth) / 2)
                topPadding: Theme.space
                bottomPadding: Theme.margin
                spacing: Theme.space
                viewTemplate: Component { AllowanceItemView {} }
            }
            EmptyState {
                anchors.centerIn: parent
                visible: screen.empty
                source: "pictures/no_children.svg"
                titleKey: "ALLOWANCES_SCREEN_EMPTY_TITLE"
                textKey: "ALLOWANCES_SCREEN_EMPTY_TEXT"
            }
        }
        ActionBar {
            visible: addButton.visible || assignButton.visible || chartButton.visible

            TileButton {
                id: addButton

                Layout.fillWidth: true
                glyph: "person_add"
                accent: Theme.leaf
            }
            TileButton {
                id: assignButton

                Layout.fillWidth: true
                glyph: "assignment_ind"
                accent: Theme.sky
            }
            TileButton {
                id: chartButton

                Layout.fillWidth: true
                glyph: "calendar_view_week"
                accent: Theme.sunTint
            }
        }
    }
}
