import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Framework

// The bar over a stack: Back or Cancel at the left, the title in the middle, then the screen's extra action, Help and
// the lock. It slides in and out at the top of its stack, which gives it the room it takes.
TopPanelBase {
    id: bar

    edgeSlider: slider
    title: titleLabel
    cancel: cancelButton
    back: backButton
    lock: lockButton
    help: helpButton
    extra: extraButton
    implicitHeight: slider.implicitHeight
    Layout.fillWidth: true
    Layout.preferredHeight: implicitHeight
    z: 1

    EdgeSlider {
        id: slider

        width: parent.width
        edge: EdgeSlider.Top
        slider: face

        Rectangle {
            id: face

            height: Theme.barHeight
            color: Theme.backgroundLight

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: Theme.lineWidth
                color: Theme.line
            }
            RowLayout {
                id: leading

                x: Theme.spaceTiny
                anchors.verticalCenter: parent.verticalCenter
                spacing: 0

                BackButton { id: backButton }
                Button {
                    id: cancelButton

                    kind: Button.Quiet
                    implicitHeight: Theme.touchSize
                }
            }
            Label {
                id: titleLabel

                readonly property real side: Math.max(leading.width, trailing.width) + Theme.spaceSmall

                x: side
                width: Math.max(0, face.width - 2 * side)
                anchors.verticalCenter: parent.verticalCenter
                size: Theme.headingSize
                bold: true
                centered: true
                shrink: true
                Accessible.role: Accessible.Heading
            }
            RowLayout {
                id: trailing

                anchors.right: parent.right
                anchors.rightMargin: Theme.spaceSmall
                anchors.verticalCenter: parent.verticalCenter
                spacing: 0

                Button {
                    id: extraButton

                    kind: Button.Secondary
                    implicitHeight: Theme.touchSize - Theme.spaceSmall
                    Layout.rightMargin: Theme.spaceTiny
                }
                IconButton {
                    id: helpButton

                    glyph: "help_outline"
                }
                LockButton {
                    id: lockButton
                }
            }
            Rectangle {
                anchors.fill: parent
                visible: bar.dimmed
                color: Theme.scrim

                InputBlocker {
                    anchors.fill: parent
                }
            }
        }
    }
}
