import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Settings

// The question of the pay period: a calendar, the question, three choices in a card and Save at the bottom.
PeriodSetupScreenBase {
    id: screen

    caption: title
    day: daily
    week: weekly
    byDate: monthly
    tapChangeForWeek: weekly.noteLabel
    tapChangeForByDate: monthly.noteLabel
    save: saveButton
    dayOfWeekTemplate: Component { DayOfWeekSelector {} }
    daysOfMonthTemplate: Component { DaysOfMonthSelector {} }
    Component.onCompleted: {
        daily.Clicked.connect(screen.OnDailyClick)
        weekly.Clicked.connect(screen.OnWeekClick)
        monthly.Clicked.connect(screen.OnByDateClick)
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ScrollPage {
            spacing: Theme.margin

            Item { Layout.preferredHeight: Theme.spaceLarge }
            IconDisc {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: Theme.heroSize
                color: Theme.sunTint
                iconColor: Theme.orange
                glyph: "event"
            }
            Heading {
                id: title

                centered: true
            }
            Card {
                spacing: 0

                RadioRow {
                    id: daily

                    glyph: "today"
                }
                Divider { Layout.fillWidth: true }
                RadioRow {
                    id: weekly

                    glyph: "view_week"
                    isOn: true
                }
                Divider { Layout.fillWidth: true }
                RadioRow {
                    id: monthly

                    glyph: "date_range"
                }
            }
        }
        ActionBar {
            Button {
                id: saveButton

                glyph: "check"
            }
        }
    }
}
