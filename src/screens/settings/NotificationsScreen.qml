import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Settings

// A dark sheet that drops from the top over the dimmed app: a header with Back, then the notices, newest first.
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

        width: parent.width
        height: Math.min(parent.height, Math.max(parent.height * 0.75, 12 * Theme.rowHeight))

        Rectangle {
            anchors.fill: parent
            anchors.topMargin: -radius
            radius: Theme.radius
            color: Theme.buttonPressed
        }
        ColumnLayout {
            anchors.fill: parent
            anchors.topMargin: screen.safeTop
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                Layout.maximumWidth: Theme.pageWidth + 2 * Theme.margin
                Layout.alignment: Qt.AlignHCenter
                Layout.margins: Theme.spaceSmall
                spacing: Theme.space

                IconButton {
                    id: backButton

                    glyph: "arrow_back"
                    color: Theme.textOnDark
                    textKey: "COMMON_BACK"
                }
                Label {
                    id: header

                    Layout.fillWidth: true
                    size: Theme.titleSize
                    bold: true
                    color: Theme.textOnDark
                }
                Icon {
                    Layout.rightMargin: Theme.spaceSmall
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
                            Rectangle {
                                anchors.fill: parent
                                radius: Theme.radiusSmall
                                color: Theme.textOnDark
                                opacity: rowButton.pressed ? 0.16 : 0.08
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
