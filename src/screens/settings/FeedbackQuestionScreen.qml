import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Settings

// How does Kelvo feel? Three big answers, and, when it greets the user by itself, a way to stop that.
FeedbackQuestionScreenBase {
    id: screen

    howDoYouFeel: question
    likeThisApp: like
    haveAQuestion: ask
    notHappy: unhappy
    backButton: back
    interruptPanel: extras
    dontShowAgain: never

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    ScrollPage {
        anchors.fill: parent
        spacing: Theme.margin

        Picture {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.spaceLarge
            implicitWidth: Theme.pictureSize
            implicitHeight: implicitWidth
            source: "pictures/feedback.svg"
        }
        Heading {
            id: question

            centered: true
        }
        Card {
            spacing: Theme.space

            Button { id: like; Layout.fillWidth: true; glyph: "favorite" }
            Button { id: ask; Layout.fillWidth: true; glyph: "help_outline"; kind: Button.Secondary }
            Button { id: unhappy; Layout.fillWidth: true; glyph: "sentiment_dissatisfied"; kind: Button.Secondary }
        }
        ColumnLayout {
            id: extras

            Layout.fillWidth: true
            spacing: Theme.space
            opacity: 0
            enabled: false

            Card {
                padding: 0
                verticalPadding: Theme.spaceTiny

                SwitchRow { id: never; glyph: "notifications_off" }
            }
            BackButton {
                id: back

                Layout.alignment: Qt.AlignHCenter
            }
        }
    }
}
