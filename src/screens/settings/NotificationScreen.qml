import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Settings

// A card with a bell and the notice's text, across the top of the window. Only the card takes taps.
NotificationScreenBase {
    id: screen

    notification: banner
    messageText: message

    // The card hangs from the lower edge of the bars and slides out from under them, so that Back, the lock and the
    // rest of the bars stay in sight and take taps while it shows.
    Item {
        y: Theme.barHeight
        width: parent.width
        height: parent.height - Theme.barHeight
        clip: true

        ButtonBase {
            id: banner

            width: Math.min(parent.width - 2 * Theme.spaceSmall, Theme.pageWidth)
            anchors.horizontalCenter: parent.horizontalCenter
            height: Math.max(Theme.rowHeight, line.implicitHeight + 2 * Theme.space)
            text: message.text
            Accessible.role: Accessible.Button
            Accessible.name: message.text

            CardBackground {
                anchors.fill: parent
                color: banner.pressed ? Theme.buttonPressed : Theme.buttonNormal
            }
            RowLayout {
                id: line

                anchors.fill: parent
                anchors.leftMargin: Theme.margin
                anchors.rightMargin: Theme.margin
                spacing: Theme.space

                Icon {
                    text: "notifications_active"
                    color: Theme.sun
                }
                Label {
                    id: message

                    Layout.fillWidth: true
                    wrap: true
                    maximumLineCount: 3
                    color: Theme.textOnDark
                }
            }
        }
    }
}
