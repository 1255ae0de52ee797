import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.ChoreEditor

// The coming days: the children's names in a column at the left (a tap widens or narrows it), and the days scrolling
// sideways beside it, with a bar wherever a child has the chore.
QuickSchedulePanelBase {
    id: panel

    messageText: message
    schedulePanel: grid
    initialPanel: names
    scrollContent: days.content
    initialTemplate: Component {
        Label {
            width: names.width - Theme.spaceSmall
            verticalAlignment: Text.AlignVCenter
            bold: true
        }
    }
    dayHeaderTemplate: Component {
        QuickScheduleDayHeaderBase {
            month: monthLabel
            day: dayLabel
            weekDay: weekDayLabel

            Column {
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.spaceTiny
                width: parent.width

                Label {
                    id: monthLabel

                    width: parent.width
                    size: Theme.captionSize
                    color: Theme.orangeText
                    bold: true
                    shrink: true
                }
                Label { id: dayLabel; width: parent.width; centered: true; bold: true }
                Label { id: weekDayLabel; width: parent.width; centered: true; size: Theme.captionSize; color: Theme.textMuted }
            }
        }
    }
    scheduleMarkerTemplate: Component {
        Box {
            radius: height / 2
            color: Theme.buttonNormal
        }
    }
    rowHeight: Theme.checkSize
    Layout.fillWidth: true
    implicitHeight: shownHeight >= 0 ? shownHeight
                                     : grid.visible ? contentHeight : message.implicitHeight + 2 * Theme.spaceSmall
    clip: shownHeight >= 0

    Label {
        id: message

        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        wrap: true
        centered: true
        color: Theme.textMuted
    }
    Item {
        id: grid

        anchors.fill: parent
        visible: false

        Item {
            id: names

            width: (1.5 + 2 * panel.namesOpen) * Theme.touchSize
            height: parent.height
            clip: true

            ButtonBase {
                anchors.fill: parent
                textKey: "NEW_CHORE_SCREEN_ASSIGNEES_HEADER"
                Component.onCompleted: Clicked.connect(panel.OnInitialsClicked)
            }
        }
        Rectangle {
            x: names.width
            width: Theme.borderWidth
            height: parent.height
            color: Theme.line
        }
        TQ2DScrollRect {
            id: days

            x: names.width + Theme.borderWidth
            width: parent.width - x
            height: parent.height
            horizontal: true
            vertical: false
            clip: true
            contentWidth: panel.contentWidth
            contentHeight: panel.contentHeight
        }
    }
}
