import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Robot
import Kelvo.Chores

// A chore group on the chart: its picture, name, what it pays and how often, its menu button, and below a line for each
// child with the child's boxes on the days.
ChoreChartChoreItemBase {
    id: row

    readonly property real pictureSide: Theme.tileSize

    topPanel: top
    namesParent: names
    shadeParent: shades
    checkBoxesParent: cells
    nameTemplate: Component { ChoreChartLineName {} }
    checkBoxTemplate: Component { ChoreChartCheckBox {} }
    shadeTemplate: Component { ChoreChartShade {} }
    expander: dots
    thumb: thumbPicture
    picture: photo
    name: nameLabel
    description: descriptionLabel
    status: statusLabel
    schedule: scheduleLabel
    iconRequired: requiredIcon
    iconReward: rewardIcon
    iconUpForGrabs: grabsIcon
    paused: pausedMark
    editButton: edit
    mainFader: fader
    implicitHeight: top.height + row.linesHeight
    height: implicitHeight
    Component.onCompleted: {
        expandTap.Clicked.connect(row.OnExpandClicked)
        photoButton.Clicked.connect(row.OnPictureClick)
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.backgroundLight
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.lineWidth
        color: Theme.line
    }
    Item {
        id: fader

        anchors.fill: parent

        ButtonBase {
            id: expandTap

            anchors.fill: top
            textKey: "CHORE_ITEM_MORE"
        }
        Item {
            id: top

            width: parent.width
            height: panel.implicitHeight + 2 * Theme.spaceSmall

            RowLayout {
                id: panel

                x: Theme.margin
                y: Theme.spaceSmall
                width: parent.width - Theme.margin - Theme.spaceSmall
                spacing: Theme.space

                ColumnLayout {
                    Layout.alignment: Qt.AlignTop
                    spacing: Theme.spaceTiny

                    Picture {
                        id: thumbPicture

                        Layout.preferredWidth: Theme.touchSize
                        Layout.preferredHeight: Theme.touchSize
                        radius: Theme.radiusSmall
                        crop: true
                    }
                    ExpanderDots {
                        id: dots

                        Layout.alignment: Qt.AlignHCenter
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    spacing: Theme.spaceTiny

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.spaceTiny

                        Label {
                            id: nameLabel

                            Layout.fillWidth: true
                            size: Theme.bodySize
                            bold: true
                            wrap: row.expansion > 0
                        }
                        Icon {
                            id: pausedMark

                            visible: false
                            text: "pause_circle"
                            color: Theme.orange
                            size: Theme.iconSizeSmall
                        }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.spaceTiny

                        Icon {
                            id: requiredIcon

                            visible: false
                            text: "task_alt"
                            color: Theme.buttonNormal
                            size: Theme.iconSizeSmall
                        }
                        Icon {
                            id: rewardIcon

                            visible: false
                            text: "star"
                            color: Theme.orange
                            size: Theme.iconSizeSmall
                        }
                        Icon {
                            id: grabsIcon

                            visible: false
                            text: "front_hand"
                            color: Theme.coral
                            size: Theme.iconSizeSmall
                        }
                        Label {
                            id: statusLabel

                            Layout.fillWidth: true
                            size: Theme.captionSize
                            color: Theme.textMuted
                        }
                    }
                    Label {
                        id: scheduleLabel

                        Layout.fillWidth: true
                        size: Theme.captionSize
                        color: Theme.textMuted
                        wrap: row.expansion > 0
                    }
                    Label {
                        id: descriptionLabel

                        Layout.fillWidth: true
                        Layout.preferredHeight: implicitHeight * Math.min(1, row.expansion)
                        visible: row.expansion > 0 && text !== ""
                        opacity: Math.min(1, row.expansion)
                        wrap: true
                        color: Theme.textMuted
                    }
                }
                ButtonBase {
                    id: photoButton

                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: row.pictureSide * Math.max(0, row.expansion)
                    Layout.preferredHeight: Layout.preferredWidth
                    visible: photo.hasPhoto && row.expansion > 0
                    opacity: Math.min(1, row.expansion)
                    textKey: "CHORE_ITEM_PICTURE"

                    RemotePicture {
                        id: photo

                        anchors.fill: parent
                        radius: Theme.radiusSmall
                        crop: true
                    }
                }
                IconButton {
                    id: edit

                    Layout.alignment: Qt.AlignTop
                    glyph: "more_vert"
                    textKey: "COMMON_EDIT"
                }
            }
        }
        Item {
            y: top.height
            width: parent.width
            height: row.linesHeight

            Item {
                id: names

                width: row.leftSideWidth
                height: parent.height
            }
            Item {
                x: row.leftSideWidth
                width: parent.width - x
                height: parent.height - Theme.spaceTiny
                clip: true

                Item {
                    id: shades

                    x: row.stripOffset
                    width: row.stripWidth
                    height: parent.height
                }
                Item {
                    id: cells

                    x: row.stripOffset
                    width: row.stripWidth
                    height: parent.height
                }
            }
        }
    }
}
