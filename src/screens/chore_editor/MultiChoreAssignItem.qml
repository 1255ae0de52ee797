import QtQuick
import Kelvo.Controls
import Kelvo.Robot
import Kelvo.Chores
import Kelvo.ChoreEditor

// A chore group on a card: its theme, name, what it is worth and how often it comes, the menu button, and a box for
// each child on the right. A tap on the card opens its description and photo below. Where the boxes would leave the
// words too little room, as on a phone, the words take the card's whole width and the boxes stand in a row beneath.
// The grid makes a view for every row in sight, so the pieces stand at places worked out from fixed sizes and their
// own heights, without layouts to work them out.
MultiChoreAssignItemBase {
    id: row

    readonly property bool stacked: width - stripWidth < Theme.stackWidth

    mainFader: fader
    editFader: editHolder
    expander: dots
    kindMark: kindIcon
    picture: photo
    pausedTemplate: Component {
        Icon {
            x: parent.width - width
            y: (nameLabel.height - height) / 2
            visible: row.pausedShown
            text: "pause_circle_outline"
            color: Theme.orange
            size: Theme.iconSizeSmall
        }
    }
    thumb: thumbPicture
    name: nameLabel
    descriptionTemplate: Component {
        Paragraph {
            width: parent.width
            visible: text !== ""
            color: Theme.textMuted
        }
    }
    status: statusLabel
    schedule: scheduleLabel
    detailsPanel: details
    editButton: edit
    checkBoxesParent: boxes
    checkBoxTemplate: Component { MultiChoreColumnCheckBox {} }
    implicitHeight: card.height
    height: implicitHeight
    Component.onCompleted: {
        expandButton.Clicked.connect(row.OnExpandClicked)
        photoButton.Clicked.connect(row.OnPictureClick)
    }

    CardBackground {
        id: card

        width: parent.width
        height: Math.max(fader.height, Theme.controlHeight) + 2 * Theme.spaceSmall

        Item {
            id: fader

            // The picture, the words and the menu button side by side, the details under them once opened, and
            // under those the dots, with the boxes beside them when stacked.
            readonly property real topHeight: Math.max(Theme.touchSize, texts.height)
            readonly property real detailsY: topHeight + Theme.spaceTiny
            readonly property real footY: detailsY + (holder.visible ? holder.height + Theme.spaceTiny : 0)
            readonly property real footHeight: row.stacked ? Theme.controlHeight : Theme.spaceLarge

            x: Theme.spaceSmall
            y: Theme.spaceSmall
            width: parent.width - (row.stacked ? Theme.spaceSmall : row.stripWidth) - Theme.spaceSmall
            height: footY + footHeight

            ButtonBase {
                id: expandButton

                anchors.fill: parent
                anchors.margins: -Theme.spaceTiny
                textKey: "CHORE_ITEM_MORE"

                Box {
                    anchors.fill: parent
                    radius: Theme.radiusSmall
                    color: expandButton.pressed ? Theme.tint : Theme.clear
                }
            }
            Picture {
                id: thumbPicture

                width: Theme.touchSize
                height: width
                radius: Theme.radiusSmall
                crop: true
            }
            // The name with the paused mark after it, the kind's mark and the status, and the schedule, one under
            // another; centred beside the picture when they take less height.
            Item {
                id: texts

                readonly property bool marked: kindIcon.kind !== ChoreKindMark.None
                readonly property real statusY: nameLabel.height
                readonly property real statusHeight: Math.max(statusLabel.height, marked ? Theme.iconSizeSmall : 0)

                x: thumbPicture.visible ? thumbPicture.width + Theme.spaceSmall : 0
                y: Math.max(0, (Theme.touchSize - height) / 2)
                width: editHolder.x - Theme.spaceSmall - x
                height: scheduleLabel.y + scheduleLabel.height

                Label {
                    id: nameLabel

                    width: parent.width - (row.pausedShown ? Theme.iconSizeSmall + Theme.spaceTiny : 0)
                    bold: true
                    wrap: true
                    maximumLineCount: 2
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
                    wrap: true
                }
                Label {
                    id: scheduleLabel

                    y: texts.statusY + texts.statusHeight
                    width: parent.width
                    size: Theme.captionSize
                    color: Theme.textMuted
                    wrap: true
                }
            }
            Item {
                id: editHolder

                x: parent.width - width
                width: Theme.touchSize
                height: Theme.touchSize

                IconButton {
                    id: edit

                    anchors.fill: parent
                    glyph: "more_vert"
                    textKey: "MULTICHORE_ASSIGN_SCREEN_ROW_MENU"
                }
            }
            Item {
                id: holder

                y: fader.detailsY
                width: parent.width
                height: row.detailsHeight
                visible: row.detailsHeight > 0
                clip: true

                // The description, made when the row first opens, and the photo under it.
                Item {
                    id: details

                    // Measured while folded away and hidden, so it asks what would show rather than what does.
                    readonly property bool described: !!row.description && row.description.text !== ""

                    width: parent.width
                    implicitHeight: photo.hasPhoto ? photoButton.y + photoButton.height
                                                   : described ? row.description.height : 0

                    ButtonBase {
                        id: photoButton

                        y: details.described ? row.description.height + Theme.spaceSmall : 0
                        width: Theme.pictureSizeSmall
                        height: width
                        visible: photo.hasPhoto
                        textKey: "CHORE_ITEM_PICTURE"

                        RemotePicture {
                            id: photo

                            anchors.fill: parent
                            radius: Theme.radiusSmall
                            crop: true
                        }
                    }
                }
            }
            // Stacked, the dots keep to the room left of the boxes, on the boxes' line.
            ExpanderDots {
                id: dots

                x: (row.stacked ? Math.max(0, (fader.width - row.stripWidth - Theme.tileSize) / 2)
                                : (fader.width - Theme.tileSize) / 2) + (Theme.tileSize - width) / 2
                y: fader.footY + (fader.footHeight - height) / 2
            }
        }
        Item {
            anchors.right: parent.right
            y: row.stacked ? fader.y + fader.footY : 0
            width: row.stripWidth
            height: row.stacked ? Theme.controlHeight : parent.height
            clip: true

            Row {
                id: boxes

                y: row.stacked ? 0 : Theme.spaceSmall + (Theme.touchSize - Theme.controlHeight) / 2 + Theme.spaceTiny
            }
            // The columns scrolled off either side fade into the card, as the names above them do.
            EdgeFade {
                objectName: "moreLeft"
                leading: true
                width: Theme.space
                height: parent.height
                visible: boxes.x < -1
            }
            EdgeFade {
                objectName: "moreRight"
                x: parent.width - width
                width: Theme.space
                height: parent.height
                visible: boxes.x + boxes.width > parent.width + 1
            }
        }
    }
}
