import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Chores

// A child's chores: the name and the reminder button, the strip of days, and the chosen day's chores as cards.
ChoresScreenBase {
    id: screen

    daysScroll: strip
    choresScroll: list
    sendReminder: reminderButton
    name: nameLabel
    choreTitle: choresHeading
    date: dateLabel
    done: doneHeading
    noChoreTitle: emptyText

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spaceSmall

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            Layout.topMargin: Theme.space
            spacing: Theme.space

            Label {
                id: nameLabel

                Layout.fillWidth: true
                size: Theme.titleSize
                bold: true
            }
            Button {
                id: reminderButton

                kind: Button.Secondary
                glyph: "notifications_active"
                Layout.maximumWidth: Theme.menuWidth
            }
        }
        ChoreDayScrollList {
            id: strip

            Layout.fillWidth: true
            Layout.preferredHeight: Theme.tileSize
        }
        RowLayout {
            Layout.fillWidth: true
            // A nested layout grows by default; on a day without chores its labels are hidden, and it would take
            // the height that the empty state needs.
            Layout.fillHeight: false
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin + Theme.space
            spacing: Theme.space

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                Label {
                    id: choresHeading

                    Layout.fillWidth: true
                    size: Theme.headingSize
                    bold: true
                }
                Label {
                    id: dateLabel

                    Layout.fillWidth: true
                    color: Theme.textMuted
                }
            }
            Label {
                id: doneHeading

                Layout.alignment: Qt.AlignBottom
                size: Theme.captionSize
                bold: true
                color: Theme.textMuted
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ChoresForDayScrollList {
                id: list

                anchors.fill: parent
                leftMargin: Theme.margin
                rightMargin: Theme.margin
                bottomMargin: Theme.margin
            }
            ColumnLayout {
                anchors.centerIn: parent
                width: Math.min(parent.width - 2 * Theme.margin, Theme.dialogWidth)
                spacing: Theme.space

                Picture {
                    visible: emptyText.visible
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: Theme.pictureSize
                    implicitHeight: implicitWidth
                    source: "pictures/no_chores.svg"
                }
                Label {
                    id: emptyText

                    Layout.fillWidth: true
                    markup: true
                    wrap: true
                    centered: true
                    color: Theme.textMuted

                    RichTextHyperlinks {
                        onOnLinkClicked: (label, link) => screen.OnHyperlinkClicked(link)
                    }
                }
            }
        }
    }
}
