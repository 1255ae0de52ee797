import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Settings

// The language of the app and the voice that reads aloud, with a button to hear it.
LanguagePickerScreenBase {
    id: screen

    userInterfaceTitleText: languageField.captionLabel
    textToSpeechTitleText: voiceField.captionLabel
    testVoiceText: testLabel
    userInteraceLanguage: languageDropDown
    textToSpeechVoice: voiceDropDown
    speaker: speakerButton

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
            glyph: "translate"
        }
        Card {
            spacing: Theme.margin

            FormField {
                id: languageField

                DropDown { id: languageDropDown; roundPictures: false }
            }
            FormField {
                id: voiceField

                DropDown { id: voiceDropDown; roundPictures: false }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.space

                Label {
                    id: testLabel

                    Layout.fillWidth: true
                    wrap: true
                }
                SpeakerButton {
                    id: speakerButton

                    Layout.preferredWidth: Theme.touchSize
                    Layout.preferredHeight: Theme.touchSize
                }
            }
        }
    }
}
