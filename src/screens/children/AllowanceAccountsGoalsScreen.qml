import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Children

// A child's accounts: the savings balance in a card, the table of extra accounts under column headers that line up
// with the rows, a hint under it, and Add account at the foot.
AllowanceAccountsGoalsScreenBase {
    id: screen

    // The table's side margins, which the header shares with the list's rows.
    readonly property real sideMargin: Math.max(Theme.margin, (width - Theme.pageWidth) / 2)

    name: childName
    primayName: savingsName
    primayTotal: savingsTotal
    additionalAccountsMessage: hint
    addAccountButton: addButton
    headerPanel: header
    savingsGoalHeaderText: goalHeaderCell.label
    savingsGoalHeaderElement: goalHeaderCell
    goalProgessHeaderText: progressHeaderCell.label
    goalProgessHeaderElement: progressHeaderCell
    autoDepositHeaderText: depositHeaderCell.label
    autoDepositHeaderElement: depositHeaderCell
    accountBalanceHeaderText: balanceHeaderCell.label
    accountBalanceHeaderElement: balanceHeaderCell
    extraAccountsScroll: list
    scrollDragIndicator: Component { ScrollDragIndicator {} }

    component HeaderCell: Item {
        property alias label: headerLabel
        property real least: 0

        Layout.minimumWidth: least
        Layout.alignment: Qt.AlignBottom
        implicitWidth: headerLabel.implicitWidth + Theme.spaceTiny
        implicitHeight: headerLabel.implicitHeight

        Label {
            id: headerLabel

            anchors.fill: parent
            size: Theme.captionSize
            bold: true
            centered: true
            color: Theme.textMuted
            verticalAlignment: Text.AlignBottom
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        CardBackground {
            Layout.fillWidth: true
            Layout.maximumWidth: Theme.pageWidth
            Layout.alignment: Qt.AlignHCenter
            Layout.leftMargin: screen.sideMargin
            Layout.rightMargin: screen.sideMargin
            Layout.topMargin: Theme.space
            implicitHeight: summary.implicitHeight + 2 * Theme.space

            RowLayout {
                id: summary

                anchors.fill: parent
                anchors.leftMargin: Theme.space
                anchors.rightMargin: Theme.margin
                spacing: Theme.space

                Picture {
                    Layout.preferredWidth: Theme.touchSize
                    Layout.preferredHeight: Theme.touchSize
                    source: "pictures/piggy_bank.svg"
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0

                    Label {
                        id: childName

                        Layout.fillWidth: true
                        size: Theme.headingSize
                        bold: true
                    }
                    Label {
                        id: savingsName

                        Layout.fillWidth: true
                        size: Theme.captionSize
                        color: Theme.textMuted
                    }
                }
                Label {
                    id: savingsTotal

                    size: Theme.titleSize
                    bold: true
                }
            }
        }
        RowLayout {
            id: header

            Layout.fillWidth: true
            Layout.maximumWidth: Theme.pageWidth
            Layout.alignment: Qt.AlignHCenter
            Layout.leftMargin: screen.sideMargin + Theme.spaceSmall
            Layout.rightMargin: screen.sideMargin + Theme.spaceTiny
            Layout.topMargin: Theme.space
            spacing: Theme.spaceTiny

            Item { Layout.preferredWidth: Theme.touchSize - Theme.spaceSmall }
            Item { Layout.fillWidth: true }
            HeaderCell {
                id: goalHeaderCell

                least: screen.columnWidths[0]
            }
            HeaderCell {
                id: progressHeaderCell

                least: screen.columnWidths[1]
            }
            HeaderCell {
                id: depositHeaderCell

                least: screen.columnWidths[2]
            }
            HeaderCell {
                id: balanceHeaderCell

                least: screen.columnWidths[3]
            }
            Item { Layout.preferredWidth: Theme.touchSize }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ExtraAccountsOrderScrollList {
                id: list

                anchors.fill: parent
                leftPadding: screen.sideMargin
                rightPadding: screen.sideMargin
                topPadding: Theme.spaceSmall
                bottomPadding: Theme.space
                spacing: Theme.spaceSmall
                viewTemplate: Component { ExtraAccountOrderItem {} }
                // Right under the last account, where the eye is, rather than at the foot of a half-empty page.
                footerView: Item {
                    implicitHeight: hint.text !== "" ? hint.implicitHeight + Theme.space : 0

                    Paragraph {
                        id: hint

                        anchors.bottom: parent.bottom
                        width: parent.width
                        centered: true
                        color: Theme.textMuted
                    }
                }
            }
            EmptyState {
                anchors.centerIn: parent
                visible: !list.visible
                source: "pictures/savings_goal.svg"
                titleKey: "ACCOUNTS_AND_GOALS_EMPTY_TITLE"
            }
            // With no account the list is hidden, and the hint on how to add one stands under the drawing.
            Paragraph {
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.space
                x: screen.sideMargin
                width: parent.width - 2 * screen.sideMargin
                visible: !list.visible && hint.text !== ""
                text: hint.text
                centered: true
                color: Theme.textMuted
            }
        }
        ActionBar {
            Button {
                id: addButton

                Layout.fillWidth: true
                kind: Button.Secondary
                glyph: "add"
            }
        }
    }
}
