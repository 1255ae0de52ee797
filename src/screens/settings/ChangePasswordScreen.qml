import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Settings

// The new password twice, with the eye that shows them, and Save.
ChangePasswordScreenBase {
    id: screen

    password: passwordField
    passwordConfirm: confirmField
    passwordHidden: hideToggle
    passwordHiddenOffImage: shownMark
    save: saveButton

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    ScrollPage {
        anchors.fill: parent
        spacing: Theme.margin

        Item { Layout.preferredHeight: Theme.space }
        IconDisc {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: Theme.heroSize
            color: Theme.tint
            iconColor: Theme.buttonNormal
            glyph: "password"
        }
        Card {
            spacing: Theme.space

            TQ_RichInputField {
                id: passwordField

                glyph: "lock_outline"
                contentType: TQ_RichInputFieldBase.Password
                keyboardIMEAction: TQ_RichInputFieldBase.Next

                ToggleControl {
                    id: hideToggle

                    implicitWidth: Theme.touchSize
                    implicitHeight: Theme.touchSize
                    textKey: "CHANGE_PASSWORD_SCREEN_SHOW_PASSWORD"
                    onOnValueChanged: (on) => screen.OnTogglePasswordVisibility(on)

                    Box {
                        anchors.fill: parent
                        radius: height / 2 - 1
                        color: hideToggle.pressed ? Theme.tintPressed : Theme.clear
                    }
                    Icon {
                        anchors.centerIn: parent
                        visible: !shownMark.visible
                        text: "visibility_off"
                        color: Theme.buttonSelected
                    }
                    Icon {
                        id: shownMark

                        anchors.centerIn: parent
                        text: "visibility"
                        color: Theme.buttonNormal
                    }
                }
            }
            TQ_RichInputField {
                id: confirmField

                glyph: "lock_outline"
                contentType: TQ_RichInputFieldBase.Password
                keyboardIMEAction: TQ_RichInputFieldBase.Done
            }
            Button {
                id: saveButton

                Layout.fillWidth: true
                glyph: "check"
            }
        }
    }
}
