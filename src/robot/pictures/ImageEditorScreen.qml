import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Robot

// The picture under a square frame, with a hint above it and the button that takes what the frame holds.
ImageEditorScreenBase {
    id: screen

    framePanel: frame
    backgroundColor: background
    picture: photo
    editInformation: hint
    useImageButton: useButton
    panGesture: pan

    Rectangle {
        id: background

        anchors.fill: parent
        color: Theme.background
    }
    // Drags may start anywhere around the frame too.
    PanGesture {
        id: pan

        anchors.fill: parent
    }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.spaceLarge

        Paragraph {
            id: hint

            Layout.maximumWidth: Theme.pageWidth
            Layout.alignment: Qt.AlignHCenter
            centered: true
            color: Theme.textMuted
        }
        Item {
            id: room

            Layout.fillWidth: true
            Layout.fillHeight: true

            Box {
                anchors.fill: frame
                anchors.margins: -Theme.spaceTiny
                radius: Theme.radiusSmall
                color: Theme.textNormal
            }
            Item {
                id: frame

                readonly property real side: Math.max(1, Math.min(room.width, room.height, Theme.dialogWidth))

                anchors.centerIn: parent
                width: side
                height: side
                clip: true

                Rectangle {
                    anchors.fill: parent
                    color: Theme.backgroundLight
                }
                Picture {
                    id: photo

                    crop: true
                }
            }
        }
        Button {
            id: useButton

            Layout.alignment: Qt.AlignHCenter
            Layout.minimumWidth: Math.min(frame.side, Theme.stackWidth)
            glyph: "check"
        }
    }
}
