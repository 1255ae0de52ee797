import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Ledger

// One payment or money chore: its name and amount, its day and how much of it was earned, the dots that fold out a
// payment's required chores, and the two boxes, each with a dot when it differs from what the service holds.
ApproveItemBase {
    id: row

    contentFader: texts
    // Whether a chore was done is only shown here, so it is a small tick beside the chore's name rather than a box
    // like the two that decide.
    choreSubItem: Component {
        ToggleControl {
            id: done

            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceMicro
            Layout.bottomMargin: Theme.spaceMicro
            flipsOnTap: false
            implicitWidth: mark.width + Theme.spaceTiny + doneLabel.implicitWidth
            implicitHeight: Math.max(mark.height, doneLabel.implicitHeight)

            Icon {
                id: mark

                anchors.verticalCenter: parent.verticalCenter
                text: done.isOn ? "check_circle" : "radio_button_unchecked"
                size: Theme.iconSizeSmall
                color: done.isOn ? Theme.leafDark : Theme.textMuted
            }
            Label {
                id: doneLabel

                x: mark.width + Theme.spaceTiny
                width: done.width - x
                anchors.verticalCenter: parent.verticalCenter
                text: done.text
                size: Theme.captionSize
                color: Theme.textMuted
                wrap: true
                Accessible.ignored: true
            }
        }
    }
    expander: dots
    expandButton: dotsButton
    name: nameLabel
    date: dateLabel
    allowanceInfo: infoLabel
    row2: choreSlot
    requiredChoresPanel: chores
    approveChangeMark: approveMark
    ignoreChangeMark: ignoreMark
    approve: approveBox
    ignore: ignoreBox
    height: row.tweenHeight >= 0 ? row.tweenHeight : layout.implicitHeight + 2 * Theme.spaceSmall
    clip: row.tweenHeight >= 0

    component Mark: Rectangle {
        width: Theme.spaceSmall
        height: width
        radius: width / 2
        color: Theme.orange
    }

    CardBackground {
        anchors.fill: parent
        radius: Theme.radiusSmall
    }
    ColumnLayout {
        id: layout

        x: Theme.space
        y: Theme.spaceSmall
        width: parent.width - 2 * Theme.space
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spaceTiny

            ColumnLayout {
                id: texts

                Layout.fillWidth: true
                spacing: 0

                // A long German name with its amount takes a second line rather than lose the amount.
                Label {
                    id: nameLabel

                    Layout.fillWidth: true
                    bold: true
                    wrap: true
                }
                // The day on its own line, as in every row, and a payment's note under it rather than run on after it.
                Label {
                    id: dateLabel

                    Layout.fillWidth: true
                    size: Theme.captionSize
                    color: Theme.textMuted
                }
                Label {
                    id: infoLabel

                    Layout.fillWidth: true
                    size: Theme.captionSize
                    color: Theme.textMuted
                    wrap: true
                }
                ColumnLayout {
                    id: choreSlot

                    Layout.fillWidth: true
                    spacing: 0
                }
            }
            ButtonBase {
                id: dotsButton

                implicitWidth: Theme.touchSize
                implicitHeight: Theme.touchSize
                visible: row.expandable
                textKey: "APPROVE_SCREEN_SHOW_CHORES"

                ExpanderDots {
                    id: dots

                    anchors.centerIn: parent
                }
            }
            Item {
                implicitWidth: Theme.touchSize + Theme.spaceSmall
                implicitHeight: approveBox.implicitHeight

                CheckBox {
                    id: approveBox

                    anchors.centerIn: parent
                    showText: false
                }
                Mark {
                    id: approveMark

                    anchors.right: parent.right
                    anchors.top: parent.top
                }
            }
            Item {
                implicitWidth: Theme.touchSize + Theme.spaceSmall
                implicitHeight: ignoreBox.implicitHeight

                CheckBox {
                    id: ignoreBox

                    anchors.centerIn: parent
                    showText: false
                }
                Mark {
                    id: ignoreMark

                    anchors.right: parent.right
                    anchors.top: parent.top
                }
            }
        }
        ColumnLayout {
            id: chores

            Layout.fillWidth: true
            Layout.leftMargin: Theme.space
            visible: row.expanded
            spacing: 0
        }
    }
}
