import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Robot
import Kelvo.Chores

// A chore of the family's library: its picture, name and description on a card that picks it, and a bin to delete it.
ChoreDefinitionItemBase {
    id: row

    name: nameLabel
    description: descriptionLabel
    noPhoto: noPhotoLabel
    picture: photo
    deleteButton: bin
    button: card
    implicitHeight: Math.max(photo.height, texts.implicitHeight) + 2 * Theme.space

    CardButton {
        id: card

        anchors.fill: parent
        text: nameLabel.text
    }
    Box {
        id: photoFrame

        x: Theme.space
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.photoSize
        height: width
        radius: Theme.radiusSmall
        color: Theme.tint

        ChorePicture {
            id: photo

            anchors.fill: parent
            radius: Theme.radiusSmall
            crop: true
        }
        Label {
            id: noPhotoLabel

            anchors.fill: parent
            anchors.margins: Theme.spaceTiny
            visible: photo.empty
            size: Theme.smallSize
            wrap: true
            centered: true
            color: Theme.textMuted
        }
    }
    ColumnLayout {
        id: texts

        anchors.left: photoFrame.right
        anchors.leftMargin: Theme.space
        anchors.right: bin.left
        anchors.rightMargin: Theme.spaceSmall
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spaceTiny

        Label {
            id: nameLabel

            Layout.fillWidth: true
            size: Theme.bodySize
            bold: true
        }
        Label {
            id: descriptionLabel

            Layout.fillWidth: true
            visible: text !== ""
            size: Theme.captionSize
            color: Theme.textMuted
            wrap: true
            maximumLineCount: 2
        }
    }
    IconButton {
        id: bin

        anchors.right: parent.right
        anchors.rightMargin: Theme.spaceSmall
        anchors.verticalCenter: parent.verticalCenter
        glyph: "delete_outline"
        color: Theme.danger
        textKey: "COMMON_DELETE"
    }
}
