import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Settings

// This device's settings: what it shows, what it asks for, and the way to its notices, children and language.
DeviceSettingsScreenBase {
    id: screen

    options: optionsSection.titleLabel
    security: securitySection.titleLabel
    reminders: remindersRow
    visibility: visibilityRow
    languageButton: languageRow
    tipsEnabler: tipsRow
    socialEnabler: socialRow
    punishEnabler: punishRow
    nextChoreEnabler: nextChoreRow
    robotEnabler: robotRow
    choreBackgroundEnabler: backgroundRow
    enableAndroidNavBar: navBarRow
    soundEffectsEnabler: soundRow
    passcodeEnabler: passcodeRow
    biometricIDEnabler: biometricRow
    dontFlashLockEnabler: flashLockRow
    dontFlashBellEnabler: flashBellRow
    hideParentalControls: hideControlsRow

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    ScrollPage {
        anchors.fill: parent
        spacing: Theme.spaceLarge

        SettingsSection {
            RowButton { id: remindersRow; glyph: "notifications_none" }
            Divider { Layout.fillWidth: true }
            RowButton { id: visibilityRow; glyph: "group" }
            Divider { Layout.fillWidth: true }
            RowButton { id: languageRow; glyph: "translate" }
        }
        SettingsSection {
            id: optionsSection

            SwitchRow { id: tipsRow; glyph: "lightbulb" }
            Divider { Layout.fillWidth: true }
            SwitchRow { id: socialRow; glyph: "share" }
            Divider { Layout.fillWidth: true }
            SwitchRow { id: punishRow; glyph: "thumb_down" }
            Divider { Layout.fillWidth: true }
            SwitchRow { id: nextChoreRow; glyph: "next_plan" }
            Divider { Layout.fillWidth: true }
            SwitchRow { id: robotRow; glyph: "smart_toy" }
            Divider { Layout.fillWidth: true }
            SwitchRow { id: backgroundRow; glyph: "wallpaper" }
            Divider { Layout.fillWidth: true }
            SwitchRow { id: navBarRow; glyph: "fullscreen_exit" }
            Divider { Layout.fillWidth: true }
            SwitchRow { id: soundRow; glyph: "volume_up" }
        }
        SettingsSection {
            id: securitySection

            SwitchRow { id: passcodeRow; glyph: "pin" }
            Divider { Layout.fillWidth: true }
            SwitchRow { id: biometricRow; glyph: "fingerprint" }
            Divider { Layout.fillWidth: true }
            SwitchRow { id: flashLockRow; glyph: "lock_open" }
            Divider { Layout.fillWidth: true }
            SwitchRow { id: flashBellRow; glyph: "notifications_off" }
            Divider { Layout.fillWidth: true }
            SwitchRow { id: hideControlsRow; glyph: "visibility_off" }
        }
    }
}
