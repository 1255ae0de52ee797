import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Settings

// A small dialog over the dimmed app: the address of the family to look at, Cancel and Look.
AdminControlsScreenBase {
    id: screen

    fader: fade
    dialogPanel: frame
    impersonate: field
    resolutionsPanel: resolutions
    screenshotsPanel: screenshots

    InputBlocker {
        anchors.fill: parent
    }
    Item {
        id: fade

        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
        }
        DialogFrame {
            id: frame

            glyph: "admin_panel_settings"
            titleKey: "ADMIN_CONTROLS_TITLE"

            TQ_RichInputField {
                id: field

                Layout.fillWidth: true
                glyph: "mail_outline"
                placeholderKey: "ADMIN_CONTROLS_IMPERSONATE_HINT"
                contentType: TQ_RichInputFieldBase.EmailAddress
                keyboardIMEAction: TQ_RichInputFieldBase.Done
            }
            ButtonRow {
                id: resolutions

                Button {
                    kind: Button.Secondary
                    textKey: "COMMON_CANCEL"
                    Component.onCompleted: Clicked.connect(screen.PressedCancel)
                }
                Button {
                    textKey: "ADMIN_CONTROLS_IMPERSONATE"
                    Component.onCompleted: Clicked.connect(screen.PressedImpersonate)
                }
            }
            Item {
                id: screenshots

                visible: false
            }
        }
    }
}
