import QtQuick
import Kelvo.Controls
import Kelvo.Robot
import Kelvo.Chores

// A chore group on the chart: its picture, name, what it pays and how often, its menu button, and below a line for each
// child with the child's boxes on the days. The chart makes a view for every row in sight, so the pieces stand at
// places worked out from fixed sizes and their own heights, without layouts to work them out.
ChoreChartChoreItemBase {
    id: row

    readonly property real pictureSide: Theme.tileSize
    // The photo grows on the right as the row opens, and the words give it room.
    readonly property bool photoShown: !!row.picture && row.picture.hasPhoto && row.expansion > 0
    readonly property real photoSide: row.pictureSide * Math.max(0, row.expansion)

    topPanel: top
    namesParent: names
    shadeParent: shades
    checkBoxesParent: cells
    nameTemplate: Component { ChoreChartLineName {} }
    checkBoxTemplate: Component { ChoreChartCheckBox {} }
    shadeTemplate: Component { ChoreChartShade {} }
    expander: dots
    kindMark: kindIcon
    thumb: thumbPicture
    // Made the first time the view shows a group with a photo; the words end on a whole unit, and it stands a space
    // after them.
    pictureTemplate: Component {
        RemotePicture {
            x: texts.x + texts.width + Theme.space
            y: Theme.spaceSmall
            width: row.photoSide
            height: width
            visible: row.photoShown
            opacity: Math.min(1, row.expansion)
            radius: Theme.radiusSmall
            crop: true
            Component.onCompleted: photoButton.Clicked.connect(row.OnPictureClick)

            ButtonBase {
                id: photoButton

                width: parent.width
                height: parent.height
                textKey: "CHORE_ITEM_PICTURE"
            }
        }
    }
    name: nameLabel
    // Made when the row first opens; it unfolds under the schedule as the row opens.
    descriptionTemplate: Component {
        Label {
            y: texts.descriptionY
            width: texts.width
            height: implicitHeight * Math.min(1, row.expansion)
            visible: row.expansion > 0 && text !== ""
            opacity: Math.min(1, row.expansion)
            wrap: true
            color: Theme.textMuted
        }
    }
    status: statusLabel
    schedule: scheduleLabel
    // Made the first time the view shows a paused group; it follows the name.
    pausedTemplate: Component {
        Icon {
            x: nameLabel.width + Theme.spaceTiny
            y: (texts.nameHeight - height) / 2
            visible: row.pausedShown
            text: "pause_circle"
            color: Theme.orange
            size: Theme.iconSizeSmall
        }
    }
    editButton: edit
    mainFader: fader
    implicitHeight: top.height + row.linesHeight
    height: implicitHeight
    Component.onCompleted: expandTap.Clicked.connect(row.OnExpandClicked)

    Rectangle {
        width: parent.width
        height: parent.height
        color: Theme.backgroundLight
    }
    Rectangle {
        y: parent.height - height
        width: parent.width
        height: Theme.lineWidth
        color: Theme.line
    }
    Item {
        id: fader

        width: parent.width
        height: parent.height

        ButtonBase {
            id: expandTap

            width: top.width
            height: top.height
            textKey: "CHORE_ITEM_MORE"
        }
        // From the left margin, side by side and at the top: the picture over the dots, the words, the photo once the
        // row opens, and the menu button.
        Item {
            id: top

            readonly property real leftWidth: thumbPicture.visible ? Math.max(thumbPicture.width, dots.width)
                                                                   : dots.width
            readonly property real leftHeight: (thumbPicture.visible ? thumbPicture.height + Theme.spaceTiny : 0)
                                               + dots.height

            width: parent.width
            height: Math.ceil(Math.max(leftHeight, texts.height, row.photoShown ? row.photoSide : 0, edit.height))
                    + 2 * Theme.spaceSmall

            Picture {
                id: thumbPicture

                x: Theme.margin
                y: Theme.spaceSmall
                width: Theme.touchSize
                height: Theme.touchSize
                radius: Theme.radiusSmall
                crop: true
            }
            ExpanderDots {
                id: dots

                x: Theme.margin + (top.leftWidth - width) / 2
                y: Theme.spaceSmall + (thumbPicture.visible ? thumbPicture.height + Theme.spaceTiny : 0)
            }
            // The name with the paused mark after it, the kind's mark and the status, the schedule, and once the row
            // opens the description, one under another. They take whole units of the width left to them.
            Item {
                id: texts

                readonly property real nameHeight: Math.max(nameLabel.height, row.pausedShown ? Theme.iconSizeSmall : 0)
                readonly property bool marked: kindIcon.kind !== ChoreKindMark.None
                readonly property real statusY: nameHeight + Theme.spaceTiny
                readonly property real statusHeight: Math.max(statusLabel.height, marked ? Theme.iconSizeSmall : 0)
                readonly property real scheduleY: statusY + statusHeight + Theme.spaceTiny
                readonly property real descriptionY: scheduleY + scheduleLabel.height + Theme.spaceTiny
                readonly property bool described: !!row.description && row.description.visible

                x: Theme.margin + top.leftWidth + Theme.space
                y: Theme.spaceSmall
                width: Math.floor(edit.x - Theme.space - (row.photoShown ? row.photoSide + Theme.space : 0) - x)
                height: Math.ceil(described ? descriptionY + row.description.height
                                            : scheduleY + scheduleLabel.height)

                Label {
                    id: nameLabel

                    y: (texts.nameHeight - height) / 2
                    width: parent.width - (row.pausedShown ? Theme.iconSizeSmall + Theme.spaceTiny : 0)
                    size: Theme.bodySize
                    bold: true
                    wrap: row.expansion > 0
                }
                // The mark of the chore's kind, before the status.
                ChoreKindMark {
                    id: kindIcon

                    y: texts.statusY + (texts.statusHeight - height) / 2
                }
                Label {
                    id: statusLabel

                    x: texts.marked ? Theme.iconSizeSmall + Theme.spaceTiny : 0
                    y: texts.statusY + (texts.statusHeight - height) / 2
                    width: parent.width - x
                    size: Theme.captionSize
                    color: Theme.textMuted
                }
                Label {
                    id: scheduleLabel

                    y: texts.scheduleY
                    width: parent.width
                    size: Theme.captionSize
                    color: Theme.textMuted
                    wrap: row.expansion > 0
                }
            }
            IconButton {
                id: edit

                x: top.width - Theme.spaceSmall - width
                y: Theme.spaceSmall
                glyph: "more_vert"
                textKey: "COMMON_EDIT"
            }
        }
        Item {
            id: names

            y: top.height
            width: row.leftSideWidth
            height: row.linesHeight
        }
        Item {
            x: row.leftSideWidth
            y: top.height
            width: parent.width - x
            height: row.linesHeight - Theme.spaceTiny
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
