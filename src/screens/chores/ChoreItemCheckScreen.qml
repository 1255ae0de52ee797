import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Chores

// A card over the dimmed screen: the chore's name, the done box, the photo or a place for one, the photo's two
// buttons, and Cancel and Apply.
ChoreItemCheckScreenBase {
    id: screen

    backgroundFader: fade
    dialogPanel: frame
    choreName: frame.titleLabel
    doneToggle: doneBox
    cameraMark: mark
    noPhoto: noPhotoLabel
    takePhotoButton: take
    removePhotoButton: remove
    photo: picture
    photoButton: pictureButton
    applyButton: apply
    cancelButton: cancel

    // Keeps every tap from the screen below, also while the dialog fades.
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
    }
    // Beside the main panel of a tablet the card can fall between two pixels, where the painter leaves a hairline
    // between its rounded corners and its middle; this fills it.
    Rectangle {
        x: frame.x + Theme.radius - Theme.lineWidth
        y: frame.y
        width: frame.width - 2 * (x - frame.x)
        height: frame.height
        color: Theme.backgroundLight
    }
    DialogFrame {
        id: frame

        glyph: "task_alt"

        CheckBox {
            id: doneBox

            Layout.alignment: Qt.AlignHCenter
            boxSize: Theme.iconSizeLarge
            textSize: Theme.headingSize
        }
        Box {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.round(Math.min(frame.width * 0.62, Theme.pictureSize))
            radius: Theme.radiusSmall
            color: Theme.tint

            Column {
                anchors.centerIn: parent
                spacing: Theme.spaceTiny

                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: noPhotoLabel.visible
                    text: "photo_camera"
                    size: Theme.iconSizeHuge
                    color: Theme.buttonSelected
                }
                Label {
                    id: noPhotoLabel

                    anchors.horizontalCenter: parent.horizontalCenter
                    color: Theme.textMuted
                }
            }
            Picture {
                id: picture

                anchors.fill: parent
                anchors.margins: Theme.spaceTiny
                radius: Theme.radiusSmall - Theme.spaceTiny
            }
            ButtonBase {
                id: pictureButton

                anchors.fill: parent
                text: frame.title
                Accessible.role: Accessible.Button
                Accessible.name: text
            }
            IconDisc {
                id: mark

                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: Theme.spaceSmall
                color: Theme.sun
                iconColor: Theme.outline
                glyph: "photo_camera"
            }
        }
        ButtonRow {
            Button {
                id: take

                kind: Button.Secondary
                glyph: "photo_camera"
            }
            Button {
                id: remove

                kind: Button.Quiet
                glyph: "delete_outline"
            }
        }
        ButtonRow {
            Button {
                id: cancel

                kind: Button.Secondary
            }
            Button {
                id: apply

                glyph: "check"
            }
        }
    }
}
