import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Settings

// The settings tab: the family's settings and this device's, each with a word on what it holds, then who is signed
// in, signing out, the version and the credits.
SettingsScreenBase {
    id: screen

    accountSettingsTitle: accountInfo
    deviceSettingsTitle: deviceInfo
    accountSettings: accountRow
    deviceSettings: deviceRow
    logout: logoutButton
    loggedInEmail: emailLabel
    version: versionLabel

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    ScrollPage {
        anchors.fill: parent
        spacing: Theme.margin

        IconDisc {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: Theme.heroSize
            color: Theme.tint
            iconColor: Theme.buttonNormal
            glyph: "settings"
        }
        SettingsSection {
            RowButton { id: accountRow; glyph: "family_restroom" }
            Paragraph {
                id: accountInfo

                Layout.leftMargin: Theme.margin
                Layout.rightMargin: Theme.margin
                Layout.bottomMargin: Theme.spaceSmall
                size: Theme.captionSize
                color: Theme.textMuted
            }
        }
        SettingsSection {
            RowButton { id: deviceRow; glyph: "phone_android" }
            Paragraph {
                id: deviceInfo

                Layout.leftMargin: Theme.margin
                Layout.rightMargin: Theme.margin
                Layout.bottomMargin: Theme.spaceSmall
                size: Theme.captionSize
                color: Theme.textMuted
            }
        }
        SettingsSection {
            RowButton {
                glyph: "info"
                textKey: "MORE_SCREEN"
                Component.onCompleted: Clicked.connect(screen.OnCreditsClick)
            }
        }
        Paragraph {
            id: emailLabel

            centered: true
        }
        Button {
            id: logoutButton

            Layout.alignment: Qt.AlignHCenter
            kind: Button.Quiet
            glyph: "logout"
        }
        Paragraph {
            id: versionLabel

            centered: true
            size: Theme.captionSize
            color: Theme.textMuted
        }
    }
}
