import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Framework

// The way in: the app's name, the form, and a few ways to get help along the bottom.
LoginScreenBase {
    id: screen

    appTitleText: title
    email: emailField
    password: passwordField
    confirmPassword: confirmField
    passwordHidden: hideToggle
    passwordHiddenOffImage: shownMark
    fieldsPanel: fields
    login: loginButton
    help: helpButton
    restorePassword: restoreButton
    tosFader: terms
    tosText: termsText
    switchMode: switchButton
    shareTheApp: shareButton
    questions: questionsButton

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ScrollPage {
            spacing: Theme.space

            Item { Layout.preferredHeight: Theme.spaceLarge }
            Picture {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Theme.heroSize
                Layout.preferredHeight: Theme.heroSize
                source: "icon.svg"
            }
            Label {
                id: title

                Layout.fillWidth: true
                size: Theme.titleSize
                bold: true
                centered: true
                color: Theme.buttonPressed
            }
            Item { Layout.preferredHeight: Theme.space }
            Card {
                id: fields

                spacing: Theme.space

                TQ_RichInputField {
                    id: emailField

                    glyph: "mail_outline"
                    contentType: TQ_RichInputFieldBase.EmailAddress
                    keyboardIMEAction: TQ_RichInputFieldBase.Next
                }
                TQ_RichInputField {
                    id: passwordField

                    glyph: "lock_outline"
                    contentType: TQ_RichInputFieldBase.Password

                    ToggleControl {
                        id: hideToggle

                        implicitWidth: Theme.touchSize
                        implicitHeight: Theme.touchSize
                        textKey: "LOGIN_SCREEN_PASSWORD"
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
                    id: loginButton

                    Layout.fillWidth: true
                    glyph: screen.loginMode ? "login" : "person_add"
                }
                Button {
                    id: restoreButton

                    Layout.alignment: Qt.AlignHCenter
                    kind: Button.Quiet
                }
                Item {
                    id: terms

                    Layout.fillWidth: true
                    implicitHeight: termsText.implicitHeight
                    visible: opacity > 0

                    Paragraph {
                        id: termsText

                        width: parent.width
                        centered: true
                        markup: true
                        size: Theme.captionSize
                        color: Theme.textMuted

                        RichTextHyperlinks {
                            onOnLinkClicked: (label, link) => screen.OnLinkClicked(label, link)
                        }
                    }
                }
            }
            Button {
                id: switchButton

                Layout.fillWidth: true
                kind: Button.Secondary
            }
        }
        Divider { Layout.fillWidth: true }
        RowLayout {
            Layout.fillWidth: true
            Layout.maximumWidth: Theme.pageWidth
            Layout.alignment: Qt.AlignHCenter
            Layout.margins: Theme.spaceSmall
            spacing: Theme.spaceSmall

            Button {
                id: helpButton

                Layout.fillWidth: true
                kind: Button.Quiet
                glyph: "help_outline"
            }
            Button {
                id: shareButton

                Layout.fillWidth: true
                kind: Button.Quiet
                glyph: "devices"
            }
            Button {
                id: questionsButton

                Layout.fillWidth: true
                kind: Button.Quiet
                glyph: "chat_bubble_outline"
            }
        }
    }
}
