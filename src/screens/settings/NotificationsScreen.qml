import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Settings

// A dark sheet that drops from the top over the dimmed app: a bar with Back and the title, then the notices, newest
// first.
NotificationsScreenBase {
    id: screen

    back: backButton
    backFader: fader
    contentPanel: sheet
    notificationsList: list
    headerTitle: header
    emptyState: empty

    InputBlocker {
        anchors.fill: parent
    }
    Rectangle {
        id: fader

        anchors.fill: parent
        color: Theme.scrim

        ButtonBase {
            anchors.fill: parent
            text: backButton.text
            Component.onCompleted: Clicked.connect(screen.PressedCancel)
        }
    }
    Item {
        id: sheet

        // The panel is as wide as the page's column and no taller than its notices need, so that on a tablet it
        // stays a sheet rather than a wall; the item itself spans the screen, as the slide moves it.
        readonly property real column: Math.min(width, Theme.pageWidth + 2 * Theme.margin)
        readonly property real filled: screen.safeTop + head.height + Math.max(list.contentHeight, 6 * Theme.rowHeight)

        width: parent.width
        height: Math.min(parent.height, Math.max(parent.height * 0.75, 12 * Theme.rowHeight), filled)

        Box {
            x: (sheet.width - sheet.column) / 2
            y: -radius
            width: sheet.column
            height: parent.height + radius
            radius: Theme.radius
            color: Theme.buttonPressed
        }
        ColumnLayout {
            anchors.fill: parent
            anchors.topMargin: screen.safeTop
            spacing: 0

            Item {
                id: head

                Layout.fillWidth: true
                Layout.maximumWidth: sheet.column
                Layout.alignment: Qt.AlignHCenter
                implicitHeight: Theme.barHeight

                // Laid out as the app's top bar: the way back at the left, the title in the middle.
                BackButton {
                    id: backButton

                    // Its arrow stands in line with the notices' words.
                    x: Theme.margin
                    anchors.verticalCenter: parent.verticalCenter
                    lightForeground: true
                    textKey: "COMMON_BACK"
                }
                Label {
                    id: header

                    readonly property real side: backButton.x + backButton.width + Theme.spaceSmall

                    x: side
                    width: Math.max(0, head.width - 2 * side)
                    anchors.verticalCenter: parent.verticalCenter
                    size: Theme.headingSize
                    bold: true
                    centered: true
                    shrink: true
                    color: Theme.textOnDark
                    Accessible.role: Accessible.Heading
                }
                Icon {
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.margin
                    anchors.verticalCenter: parent.verticalCenter
                    text: "notifications"
                    color: Theme.sun
                }
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                NotificationsScrollList {
                    id: list

                    anchors.fill: parent
                    leftMargin: Math.max(Theme.margin, (width - Theme.pageWidth) / 2)
                    topMargin: Theme.spaceTiny
                    rightMargin: leftMargin
                    bottomMargin: Theme.margin
                    spacing: Theme.spaceTiny
                    viewTemplate: Component {
                        NotificationItemBase {
                            id: row

                            height: Math.max(Theme.rowHeight, line.implicitHeight + 2 * Theme.spaceSmall)
                            notificationBtn: rowButton
                            text: message
                            datetime: time

                            ButtonBase {
                                id: rowButton

                                anchors.fill: parent
                                text: message.text
                                Accessible.role: Accessible.Button
                                Accessible.name: message.text
                                Component.onCompleted: Clicked.connect(row.OnNotificationClicked)
                            }
                            // Opaque, so that the pieces the painter draws a rounded rectangle from don't show
                            // where they overlap.
                            Box {
                                anchors.fill: parent
                                radius: Theme.radiusSmall
                                color: Qt.tint(Theme.buttonPressed, Qt.rgba(Theme.textOnDark.r, Theme.textOnDark.g,
                                                                            Theme.textOnDark.b,
                                                                            rowButton.pressed ? 0.16 : 0.08))
                            }
                            RowLayout {
                                id: line

                                anchors.fill: parent
                                anchors.leftMargin: Theme.margin
                                anchors.rightMargin: Theme.margin
                                spacing: Theme.space

                                Label {
                                    id: message

                                    Layout.fillWidth: true
                                    markup: true
                                    wrap: true
                                    textItem.linkColor: Theme.sun

                                    RichTextHyperlinks {
                                        enabled: row.linksActive
                                        onOnLinkClicked: (label, link) => row.OnLinkClicked(link)
                                        onOnNonLinkClicked: row.OnNotificationClicked()
                                    }
                                }
                                Label {
                                    id: time

                                    size: Theme.captionSize
                                    color: Theme.highlight2
                                }
                            }
                        }
                    }
                }
                EmptyState {
                    id: empty

                    anchors.centerIn: parent
                    source: "pictures/no_notices.svg"
                    titleKey: "NOTIFICATIONS_SCREEN_EMPTY_TITLE"
                    textKey: "NOTIFICATIONS_SCREEN_EMPTY_TEXT"
                    titleLabel.color: Theme.textOnDark
                    textLabel.color: Theme.highlight1
                }
            }
        }
    }
}
