import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Settings

// The last cards of the family's settings: the family's options and the account's security.
AccountSettingsAccountBase {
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

    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column

        width: parent.width
        spacing: Theme.spaceLarge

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
