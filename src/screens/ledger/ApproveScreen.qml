import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Ledger

// A child's payments and money chores, each with an Approve and an Ignore box under two column captions, the filter
// and the options above, and the change that Apply will book beside Apply at the foot.
ApproveScreenBase {
    id: screen

    readonly property real sideMargin: Math.max(Theme.margin, (width - Theme.pageWidth) / 2)
    readonly property real boxColumn: Theme.touchSize + Theme.spaceSmall

    name: childName
    changeBackground: flash
    changeText: changeLabel
    filterShade: shade
    approveScroll: list
    apply: applyButton
    filterHidden: hiddenLabel
    approveCaption: approveHeader
    ignoreCaption: ignoreHeader
    emptyMessage: emptyState.textLabel
    filter: filterButton
    options: optionsButton
    filterTitle: filterHeading
    optionsTitle: optionsHeading
    filterPanelParent: filterHolder
    filterPanel: filterCard
    optionsPanelParent: optionsHolder
    optionsPanel: optionsCard
    hideApprovedToggle: hideApproved
    hideIgnoredToggle: hideIgnored
    hideNotDoneToggle: hideNotDone
    usePartialAllowanceDialog: usePartial
    approveAllAllowance: approveAll

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: screen.sideMargin
            Layout.rightMargin: screen.sideMargin
            Layout.topMargin: Theme.space
            spacing: Theme.spaceSmall

            Label {
                id: childName

                Layout.fillWidth: true
                size: Theme.headingSize
                bold: true
            }
            Button {
                id: filterButton

                kind: Button.Secondary
                glyph: "filter_list"
            }
            Button {
                id: optionsButton

                kind: Button.Secondary
                glyph: "tune"
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: screen.sideMargin + Theme.space
            Layout.rightMargin: screen.sideMargin + Theme.space
            Layout.topMargin: Theme.spaceSmall
            spacing: 0

            Label {
                id: hiddenLabel

                Layout.fillWidth: true
                size: Theme.captionSize
                color: Theme.textMuted
            }
            Item { Layout.fillWidth: !hiddenLabel.visible }
            // The two heads shrink together, so that a long one doesn't leave its neighbour larger.
            ShrinkGroup { id: heads }
            Label {
                id: approveHeader

                // Centred over its column, with a gap to its neighbour when a long head shrinks to fit.
                Layout.preferredWidth: screen.boxColumn - Theme.spaceTiny
                Layout.leftMargin: Theme.spaceMicro
                Layout.rightMargin: Theme.spaceMicro
                size: Theme.smallSize
                bold: true
                centered: true
                shrink: true
                shrinkGroup: heads
                color: Theme.textMuted
            }
            Label {
                id: ignoreHeader

                Layout.preferredWidth: screen.boxColumn - Theme.spaceTiny
                Layout.leftMargin: Theme.spaceMicro
                Layout.rightMargin: Theme.spaceMicro
                size: Theme.smallSize
                bold: true
                centered: true
                shrink: true
                shrinkGroup: heads
                color: Theme.textMuted
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            ApproveScrollList {
                id: list

                anchors.fill: parent
                leftMargin: screen.sideMargin
                rightMargin: screen.sideMargin
                topMargin: Theme.spaceSmall
                bottomMargin: Theme.margin
                spacing: Theme.spaceSmall
                viewTemplate: Component { ApproveItem {} }
            }
            ListEmptyState {
                id: emptyState

                filtered: hiddenLabel.visible
                emptySource: "pictures/all_done.svg"
            }
        }
        CardBackground {
            Layout.fillWidth: true
            implicitHeight: foot.implicitHeight + 2 * Theme.space
            radius: 0

            RowLayout {
                id: foot

                anchors.fill: parent
                anchors.leftMargin: screen.sideMargin
                anchors.rightMargin: screen.sideMargin
                spacing: Theme.space

                Item {
                    Layout.fillWidth: true
                    implicitHeight: changeLabel.implicitHeight + Theme.spaceSmall

                    Box {
                        id: flash

                        anchors.fill: parent
                        radius: Theme.radiusSmall
                        color: Theme.buttonNormal
                    }
                    Label {
                        id: changeLabel

                        anchors.fill: parent
                        anchors.leftMargin: Theme.spaceSmall
                        anchors.rightMargin: Theme.spaceSmall
                        bold: true
                        verticalAlignment: Text.AlignVCenter
                    }
                }
                Button { id: applyButton }
            }
        }
    }
    ButtonBase {
        id: shade

        anchors.fill: parent
        textKey: "COMMON_CANCEL"

        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
        }
    }
    Item {
        id: filterHolder

        clip: true

        Card {
            id: filterCard

            width: Math.min(Theme.dialogWidth, screen.width - 2 * Theme.margin)
            spacing: Theme.spaceSmall

            Heading { id: filterHeading }
            SwitchRow { id: hideApproved }
            SwitchRow { id: hideIgnored }
            SwitchRow { id: hideNotDone }
        }
    }
    Item {
        id: optionsHolder

        clip: true

        Card {
            id: optionsCard

            width: Math.min(Theme.dialogWidth, screen.width - 2 * Theme.margin)
            spacing: Theme.spaceSmall

            Heading { id: optionsHeading }
            Column {
                Layout.fillWidth: true

                RadioRow {
                    id: usePartial

                    width: parent.width
                }
                RadioRow {
                    id: approveAll

                    width: parent.width
                }
            }
        }
    }
}
