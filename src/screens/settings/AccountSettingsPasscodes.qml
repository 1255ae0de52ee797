import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Settings

// The family's settings for what a child may do only with their own passcode.
AccountSettingsPasscodesBase {
    childPasscodeTitle: childPasscodeSection.titleLabel
    childPasscodeNote: childPasscodeSection.noteLabel
    childPasscodeAvatar: passAvatarRow
    childPasscodeImageSearch: passSearchRow
    childPasscodeChildScreen: passScreenRow
    childPasscodeChores: passChoresRow
    childPasscodeSpend: passSpendRow
    childPasscodeTransfer: passTransferRow
    childPasscodeEditAccounts: passAccountsRow

    implicitHeight: childPasscodeSection.implicitHeight

    SettingsSection {
        id: childPasscodeSection

        width: parent.width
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
}
