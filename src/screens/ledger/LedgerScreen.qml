import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Ledger

// A child's ledger: the account picker and the keyword field with the filter beside it, the count of hidden rows and
// the column captions, then the rows, newest first.
LedgerScreenBase {
    id: screen

    readonly property real sideMargin: Math.max(Theme.margin, (width - Theme.pageWidth) / 2)

    name: childName
    titleSelectAccount: accountField.captionLabel
    selectAccount: picker
    filterKeywords: keywords
    filterShade: shade
    ledgerScroll: list
    amountHeader: amountCaption
    totalHeader: totalCaption
    filterHidden: hiddenLabel
    emptyMessage: emptyState.textLabel
    filterButton: filterChoice
    filterTitle: filterHeading
    filterPanelParent: filterHolder
    filterPanel: filterCard
    hideUnapprovedToggle: hideUnapproved
    hideIgnoredToggle: hideIgnored
    hideIgnoredFader: hideIgnored
    hideNotDoneToggle: hideNotDone
    hideNotDoneFader: hideNotDone
    allKeywordsToggle: allKeywords

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ColumnLayout {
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
            FormField {
                id: accountField

                Layout.fillWidth: true

                ExtraAccountDropDown { id: picker }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceSmall

                TQ_RichInputField {
                    id: keywords

                    Layout.fillWidth: true
                    glyph: "search"
                }
                Button {
                    id: filterChoice

                    kind: Button.Secondary
                    glyph: "filter_list"
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: Theme.spaceSmall
                Layout.rightMargin: 2 * Theme.spaceSmall + Theme.touchSize
                spacing: Theme.spaceSmall

                Label {
                    id: hiddenLabel

                    Layout.fillWidth: true
                    size: Theme.captionSize
                    color: Theme.textMuted
                }
                Item { Layout.fillWidth: !hiddenLabel.visible }
                Label {
                    id: amountCaption

                    Layout.preferredWidth: Theme.amountWidth
                    size: Theme.smallSize
                    bold: true
                    horizontalAlignment: Text.AlignRight
                    color: Theme.textMuted
                }
                // Over the balance's chip, which is a little wider than the amount's column.
                Label {
                    id: totalCaption

                    Layout.preferredWidth: Theme.amountWidth + Theme.spaceSmall
                    size: Theme.smallSize
                    bold: true
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.textMuted
                }
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            LedgerScrollList {
                id: list

                anchors.fill: parent
                leftMargin: screen.sideMargin
                rightMargin: screen.sideMargin
                topMargin: Theme.spaceSmall
                bottomMargin: Theme.margin
                spacing: Theme.spaceTiny
                viewTemplate: Component { LedgerItem {} }
            }
            ListEmptyState {
                id: emptyState

                filtered: hiddenLabel.visible
                emptySource: "pictures/empty_ledger.svg"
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
            SwitchRow { id: hideUnapproved }
            SwitchRow { id: hideIgnored }
            SwitchRow { id: hideNotDone }
            Divider { Layout.fillWidth: true }
            SwitchRow { id: allKeywords }
        }
    }
}
