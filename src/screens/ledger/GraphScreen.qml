import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Ledger

// A child's balance over the days: the name and the account picker with the chosen account's goal, the chart, and
// under it the hints and the button that comes back to today.
GraphScreenBase {
    id: screen

    readonly property real sideMargin: Math.max(Theme.margin, (width - Theme.pageWidth) / 2)

    titleInfo: childName
    titleSelectAccount: accountField.captionLabel
    selectAccount: picker
    goalAmountText: goalAmount
    goalProgressText: goalProgress
    graphChart: chart
    today: todayButton
    graphHint: hint
    tooltipTemplate: Component { GraphTooltip {} }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: Theme.space
        anchors.bottomMargin: Theme.margin
        spacing: Theme.spaceSmall

        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: screen.sideMargin
            Layout.rightMargin: screen.sideMargin
            spacing: Theme.spaceSmall

            Label {
                id: childName

                Layout.fillWidth: true
                size: Theme.headingSize
                bold: true
            }
            FormField {
                id: accountField

                Layout.fillWidth: true

                ExtraAccountDropDown { id: picker }
            }
            RowLayout {
                Layout.fillWidth: true
                visible: goalAmount.text !== "" || goalProgress.text !== ""
                spacing: Theme.spaceSmall

                Label {
                    id: goalAmount

                    Layout.fillWidth: true
                    size: Theme.captionSize
                    color: Theme.textMuted
                }
                Label {
                    id: goalProgress

                    size: Theme.captionSize
                    bold: true
                    color: Theme.textNormal
                }
            }
        }
        CardBackground {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: screen.sideMargin
            Layout.rightMargin: screen.sideMargin
            radius: Theme.radiusSmall

            GraphChart {
                id: chart

                anchors.fill: parent
                anchors.margins: Theme.spaceSmall
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: screen.sideMargin
            Layout.rightMargin: screen.sideMargin
            spacing: Theme.space

            Label {
                id: hint

                Layout.fillWidth: true
                size: Theme.smallSize
                color: Theme.textMuted
                wrap: true
            }
            Button {
                id: todayButton

                kind: Button.Secondary
                glyph: "today"
            }
        }
    }
}
