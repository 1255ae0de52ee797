import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Chores

// The family's chore chart: a bar with the name column's width, the options and Add; the days along the top; below
// them the rows, whose boxes follow the days sideways; and a scroll bar for the days at the foot.
ChoreChartScreenBase {
    id: screen

    add: addButton
    options: optionsButton
    optionsShade: shadeButton
    optionsTitle: optionsCaption
    optionsPanel: panel
    groupByChore: byChores
    groupByChild: byChildren
    widthControls: widthRow
    widthMinus: narrower
    widthPlus: wider
    topLeftLayoutElement: corner
    headerScroll: header
    choresScroll: choreRows
    childrenScroll: childRows
    noChoresMessage: noChores
    loadingMessage: loading
    periodBracketTemplate: Component { ChoreChartPeriodBracket {} }
    columnWidth: Theme.touchSize + 2 * Theme.spaceTiny
    rowHeight: Theme.touchSize + 2 * Theme.spaceTiny
    checkBoxMargin: Theme.spaceTiny
    Component.onCompleted: {
        narrower.Clicked.connect(screen.OnWidthMinusTapped)
        wider.Clicked.connect(screen.OnWidthPlusTapped)
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spaceSmall
            Layout.rightMargin: Theme.margin
            Layout.topMargin: Theme.spaceTiny
            spacing: Theme.spaceTiny

            RowLayout {
                id: widthRow

                spacing: 0

                IconButton {
                    id: narrower

                    glyph: "chevron_left"
                    textKey: "CHORE_CHART_SCREEN_NARROWER"
                }
                IconButton {
                    id: wider

                    glyph: "chevron_right"
                    textKey: "CHORE_CHART_SCREEN_WIDER"
                }
            }
            Item { Layout.fillWidth: true }
            IconButton {
                id: optionsButton

                glyph: "tune"
                textKey: "APPROVE_SCREEN_OPTIONS"
            }
            Button {
                id: addButton

                glyph: "add"
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceTiny
            spacing: 0

            Item {
                id: corner

                Layout.preferredWidth: screen.leftSideWidth
                Layout.minimumWidth: screen.leftSideWidth
                Layout.preferredHeight: header.height
            }
            ChoreChartCalendarHeaderScrollListBase {
                id: header

                Layout.fillWidth: true
                Layout.preferredHeight: Theme.tileSize
                horizontal: true
                vertical: false
                autoSnapMethod: ScrollListBase.TopLeftSnap
                scrollSensitivity: screen.columnWidth
                horizontalScrollbar: bar
                viewTemplate: Component { ChoreChartDayHeaderItem {} }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: Theme.lineWidth
            color: Theme.line
        }
        DeferringDragHandler {
            Layout.fillWidth: true
            Layout.fillHeight: true
            dragHandlers: [header]

            ChoreChartChoresScrollListBase {
                id: choreRows

                anchors.fill: parent
                viewTemplate: Component { ChoreChartChoreItem {} }
                scrollSensitivity: Theme.rowHeight
                verticalScrollbar: Scrollbar {}
            }
            ChoreChartChildScrollListBase {
                id: childRows

                anchors.fill: parent
                viewTemplate: Component { ChoreChartChildItem {} }
                scrollSensitivity: Theme.rowHeight
                verticalScrollbar: Scrollbar {}
            }
            EmptyState {
                id: empty

                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.verticalCenter
                visible: noChores.visible
                source: "pictures/no_chores.svg"
            }
            Label {
                id: noChores

                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: empty.bottom
                anchors.topMargin: Theme.space
                width: Math.min(parent.width - 2 * Theme.margin, Theme.dialogWidth)
                visible: false
                centered: true
                wrap: true
                color: Theme.textMuted
            }
            Label {
                id: loading

                anchors.centerIn: parent
                visible: false
                color: Theme.textMuted
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.space
            Layout.leftMargin: screen.leftSideWidth

            Scrollbar {
                id: bar

                anchors.fill: parent
            }
        }
    }
    ButtonBase {
        id: shadeButton

        anchors.fill: parent
        visible: screen.optionsProgress > 0
        enabled: screen.optionsVisible
        textKey: "COMMON_CANCEL"

        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
            opacity: screen.optionsProgress
        }
    }
    CardBackground {
        id: panel

        x: Math.max(Theme.spaceSmall, Math.min(parent.width - width - Theme.spaceSmall,
                                               optionsButton.mapToItem(screen, optionsButton.width, 0).x - width))
        y: optionsButton.mapToItem(screen, 0, optionsButton.height).y
        width: Math.min(parent.width - 2 * Theme.spaceSmall, Theme.dialogWidth)
        height: column.implicitHeight + 2 * Theme.space
        visible: screen.optionsProgress > 0
        scale: Math.max(0.01, screen.optionsProgress)
        transformOrigin: Item.TopRight
        enabled: screen.optionsVisible

        ColumnLayout {
            id: column

            anchors.fill: parent
            anchors.margins: Theme.space
            spacing: Theme.spaceTiny

            Label {
                id: optionsCaption

                Layout.fillWidth: true
                bold: true
                size: Theme.bodySize
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                RadioRow {
                    id: byChores

                    Layout.fillWidth: true
                    glyph: "checklist"
                }
                RadioRow {
                    id: byChildren

                    Layout.fillWidth: true
                    glyph: "groups"
                }
            }
        }
    }
}
