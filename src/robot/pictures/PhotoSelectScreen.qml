import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Robot

// The ways to a new picture, in a panel that rises over the dimmed screen. A tap on the dim goes back.
PhotoSelectScreenBase {
    id: screen

    backgroundFader: veil
    panelFader: sheet
    back: dim
    closeButton: sheet.closeButton
    chooseAvatar: avatarRow
    takePhoto: cameraRow
    uploadImage: uploadRow
    gallery: galleryRow
    imageSearch: searchRow
    removePhoto: removeRow

    Item {
        id: veil

        anchors.fill: parent

        Scrim {}
        ButtonBase {
            id: dim

            anchors.fill: parent
            Accessible.role: Accessible.Button
            Accessible.name: Texts.current.get("COMMON_CANCEL")
        }
    }
    BottomSheet {
        id: sheet

        y: screen.height - height
        title.text: Texts.current.get("PHOTO_SELECT_TITLE")

        Picture {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Theme.tileSize
            Layout.preferredHeight: Theme.tileSize
            source: "pictures/camera.svg"
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            RowButton {
                id: avatarRow

                glyph: "face"
            }
            RowButton {
                id: cameraRow

                glyph: "photo_camera"
            }
            RowButton {
                id: uploadRow

                glyph: "file_upload"
            }
            RowButton {
                id: galleryRow

                glyph: "photo_library"
            }
            RowButton {
                id: searchRow

                glyph: "image_search"
            }
            RowButton {
                id: removeRow

                glyph: "delete"
                color: Theme.danger
            }
        }
        Item { Layout.preferredHeight: Theme.space }
    }
}
