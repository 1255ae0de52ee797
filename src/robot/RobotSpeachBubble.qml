import QtQuick
import Kelvo.Controls
import Kelvo.Robot

// The item's position is the tip of the bubble's tail; the bubble grows upward from there.
RobotSpeachBubbleBase {
    id: speech

    property real maximumTextWidth: 720
    readonly property real outline: 9

    component Tail: Rectangle {
        width: 48
        height: width
        x: -width / 2
        rotation: 45
        radius: Theme.spaceMicro
        antialiasing: true
    }

    fader: faded
    bubble: card

    Item {
        id: faded

        opacity: 0
        visible: opacity > 0

        Tail { y: -58; color: Theme.outline }
        Box {
            id: card

            y: -30 - height
            width: words.implicitWidth + Theme.margin + speaker.width + 2 * Theme.spaceTiny
            height: Math.max(words.implicitHeight + 2 * Theme.space, speaker.height + 2 * Theme.spaceTiny)
            radius: Theme.spaceLarge
            color: Theme.field
            border.width: speech.outline
            border.color: Theme.outline
            Accessible.role: Accessible.StaticText
            Accessible.name: speech.pieces.join(speech.spelledOut ? "" : " ")

            Flow {
                id: words

                x: Theme.margin
                width: speech.maximumTextWidth
                anchors.verticalCenter: parent.verticalCenter

                Repeater {
                    model: speech.pieces

                    Label {
                        required property string modelData

                        width: Math.min(implicitWidth + (speech.spelledOut ? 0 : size / 4), words.width)
                        text: modelData
                        bold: true
                        shrink: true
                        Accessible.ignored: true
                    }
                }
            }
            IconButton {
                id: speaker

                glyph: "volume_up"
                anchors.right: parent.right
                anchors.rightMargin: Theme.spaceTiny
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        Tail { y: -58 - speech.outline * Math.SQRT2; color: Theme.field }
    }
}
