import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Settings

// The family's settings: a column of titled cards, from the pay period down to the account's security.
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
    chorePhotosTitle: photosSection.titleLabel
    checkNoChorePhotos: noPhotosRow
    checkAllowChorePhotos: allowPhotosRow
    checkRequireChorePhotos: requirePhotosRow
    choreOrderTitle: orderSection.titleLabel
    checkChoresAnyOrder: anyOrderRow
    checkRequiredChoresFirst: requiredFirstRow
    checkHideRewardChoresUntilRequiredDone: hideRewardsRow
    moreChoreOptionsTitle: moreSection.titleLabel
    checkPastChores: pastRow
    checkFutureChores: futureRow
    checkParentUncheckChores: parentUncheckRow
    checkParentCheckChores: parentCheckRow
    childPasscodeTitle: childPasscodeSection.titleLabel
    childPasscodeNote: childPasscodeSection.noteLabel
    childPasscodeAvatar: passAvatarRow
    childPasscodeImageSearch: passSearchRow
    childPasscodeChildScreen: passScreenRow
    childPasscodeChores: passChoresRow
    childPasscodeSpend: passSpendRow
    childPasscodeTransfer: passTransferRow
    childPasscodeEditAccounts: passAccountsRow
    optionsTitle: optionsSection.titleLabel
    childOrderButton: childOrderRow
    currencyButton: currencyRow
    timeZoneButton: timeZoneRow
    showSavings: savingsRow
    showRibbon: ribbonRow
    securityTitle: securitySection.titleLabel
    password: passwordRow
    passcode: passcodeRow
    deleteAccount: deleteRow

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
        SettingsSection {
            id: photosSection

            RadioRow { id: noPhotosRow; glyph: "no_photography" }
            Divider { Layout.fillWidth: true }
            RadioRow { id: allowPhotosRow; glyph: "photo_camera" }
            Divider { Layout.fillWidth: true }
            RadioRow { id: requirePhotosRow; glyph: "add_a_photo" }
        }
        SettingsSection {
            id: orderSection

            RadioRow { id: anyOrderRow; glyph: "shuffle" }
            Divider { Layout.fillWidth: true }
            RadioRow { id: requiredFirstRow; glyph: "low_priority" }
            Divider { Layout.fillWidth: true }
            RadioRow { id: hideRewardsRow; glyph: "visibility_off" }
        }
        SettingsSection {
            id: moreSection

            SwitchRow { id: pastRow; glyph: "history" }
            Divider { Layout.fillWidth: true }
            SwitchRow { id: futureRow; glyph: "update" }
            Divider { Layout.fillWidth: true }
            SwitchRow { id: parentUncheckRow; glyph: "remove_done" }
            Divider { Layout.fillWidth: true }
            SwitchRow { id: parentCheckRow; glyph: "task_alt" }
        }
        SettingsSection {
            id: childPasscodeSection

            hasNote: true

            SwitchRow { id: passAvatarRow; glyph: "face" }
            Divider { Layout.fillWidth: true }
            SwitchRow { id: passSearchRow; glyph: "image_search" }
            Divider { Layout.fillWidth: true }
            SwitchRow { id: passScreenRow; glyph: "smartphone" }
            Divider { Layout.fillWidth: true }
            SwitchRow { id: passChoresRow; glyph: "checklist" }
            Divider { Layout.fillWidth: true }
            SwitchRow { id: passSpendRow; glyph: "shopping_cart" }
            Divider { Layout.fillWidth: true }
            SwitchRow { id: passTransferRow; glyph: "swap_horiz" }
            Divider { Layout.fillWidth: true }
            SwitchRow { id: passAccountsRow; glyph: "savings" }
        }
        SettingsSection {
            id: optionsSection

            RowButton { id: childOrderRow; glyph: "sort" }
            Divider { Layout.fillWidth: true }
            RowButton { id: currencyRow; glyph: "payments" }
            Divider { Layout.fillWidth: true }
            RowButton { id: timeZoneRow; glyph: "schedule" }
            Divider { Layout.fillWidth: true }
            SwitchRow { id: savingsRow; glyph: "account_balance_wallet" }
            Divider { Layout.fillWidth: true }
            SwitchRow { id: ribbonRow; glyph: "military_tech" }
        }
        SettingsSection {
            id: securitySection

            RowButton { id: passwordRow; glyph: "password" }
            Divider { Layout.fillWidth: true }
            RowButton { id: passcodeRow; glyph: "pin" }
            Divider { Layout.fillWidth: true }
            RowButton { id: deleteRow; glyph: "delete_forever"; color: Theme.danger }
        }
    }
}
