import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Robot

// A search field over the hits, two thumbnails to a row, each filling in as it downloads.
ImageSearchScreenBase {
    id: screen

    searchField: field
    searchButton: go
    scrollImages: list
    searchPromptText: prompt

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: Theme.margin
        spacing: Theme.space

        RowLayout {
            Layout.fillWidth: true
            Layout.maximumWidth: Theme.pageWidth
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.space

            TQ_RichInputField {
                id: field

                Layout.fillWidth: true
                glyph: "search"
            }
            Button {
                id: go

                glyph: "image_search"
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ImageSearchScrollList {
                id: list

                anchors.fill: parent
                leftMargin: Math.max(Theme.margin, (width - Theme.pageWidth) / 2)
                rightMargin: leftMargin
                bottomMargin: Theme.margin
                spacing: Theme.space
                viewTemplate: Component {
                    ImageSearchItemBase {
                        id: row

                        readonly property real side: (width - Theme.space) / 2

                        height: side
                        imageA: pictureA
                        imageB: pictureB
                        buttonA: tapA
                        buttonB: tapB
                        imageAProgress: progressA
                        imageBProgress: progressB

                        CardButton {
                            id: tapA

                            width: row.side
                            height: row.side
                            text: Texts.current.get("IMAGE_SEARCH_SCREEN_CHOOSE")

                            Picture {
                                id: pictureA

                                anchors.fill: parent
                                anchors.margins: Theme.spaceSmall
                                crop: true
                                radius: Theme.radiusSmall
                            }
                            ProgressBar {
                                id: progressA

                                anchors.centerIn: parent
                                width: parent.width / 2
                            }
                        }
                        CardButton {
                            id: tapB

                            x: row.side + Theme.space
                            width: row.side
                            height: row.side
                            visible: !pictureB.empty || progressB.visible
                            text: Texts.current.get("IMAGE_SEARCH_SCREEN_CHOOSE")

                            Picture {
                                id: pictureB

                                anchors.fill: parent
                                anchors.margins: Theme.spaceSmall
                                crop: true
                                radius: Theme.radiusSmall
                            }
                            ProgressBar {
                                id: progressB

                                anchors.centerIn: parent
                                width: parent.width / 2
                            }
                        }
                    }
                }
            }
            ColumnLayout {
                anchors.centerIn: parent
                width: Math.min(parent.width - 2 * Theme.margin, Theme.dialogWidth)
                spacing: Theme.space

                Picture {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: Theme.pictureSize
                    Layout.preferredHeight: Theme.pictureSize
                    visible: prompt.visible
                    source: "pictures/search.svg"
                }
                Paragraph {
                    id: prompt

                    centered: true
                    color: Theme.textMuted
                }
            }
        }
    }
}
