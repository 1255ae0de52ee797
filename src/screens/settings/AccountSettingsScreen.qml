import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Settings

// The family's settings: a column of titled cards, from the pay period down to the account's security. The first
// three fill a phone's screen; the rest are made as the page is scrolled to them.
AccountSettingsScreenBase {
    id: screen

    oftenPaidTitle: periodSection.titleLabel
    daily: dailyRow
    weekly: weeklyRow
    byDate: byDateRow
    autoPaidTitle: approvalSection.titleLabel
    manual: manualRow
    autoApprove: alwaysRow
    allDone: allDoneRow
    percentage: percentageRow
    rewardChoresTitle: choreApprovalSection.titleLabel
    autoChores: autoChoresRow
    manualChores: manualChoresRow
    dayOfWeekTemplate: Component { DayOfWeekSelector {} }
    daysOfMonthTemplate: Component { DaysOfMonthSelector {} }
    choresPart: choresPart
    passcodesPart: passcodesPart
    accountPart: accountPart

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    ScrollPage {
        anchors.fill: parent
        spacing: Theme.spaceLarge

        SettingsSection {
            id: periodSection

            RadioRow { id: dailyRow; glyph: "today"; flipsOnTap: false }
            Divider { Layout.fillWidth: true }
            RadioRow { id: weeklyRow; glyph: "view_week"; flipsOnTap: false }
            Divider { Layout.fillWidth: true }
            RadioRow { id: byDateRow; glyph: "date_range"; flipsOnTap: false }
        }
        SettingsSection {
            id: approvalSection

            RadioRow { id: manualRow; glyph: "pan_tool" }
            Divider { Layout.fillWidth: true }
            RadioRow { id: alwaysRow; glyph: "done_all" }
            Divider { Layout.fillWidth: true }
            RadioRow { id: allDoneRow; glyph: "playlist_add_check" }
            Divider { Layout.fillWidth: true }
            RadioRow { id: percentageRow; glyph: "percent" }
        }
        SettingsSection {
            id: choreApprovalSection

            RadioRow { id: autoChoresRow; glyph: "done_all" }
            Divider { Layout.fillWidth: true }
            RadioRow { id: manualChoresRow; glyph: "pan_tool" }
        }
        // Further down, made once the page is scrolled to them.
        DeferredPart {
            id: choresPart

            Layout.fillWidth: true

            AccountSettingsChores {}
        }
        DeferredPart {
            id: passcodesPart

            Layout.fillWidth: true

            AccountSettingsPasscodes {}
        }
        DeferredPart {
            id: accountPart

            Layout.fillWidth: true

            AccountSettingsAccount {}
        }
    }
}
