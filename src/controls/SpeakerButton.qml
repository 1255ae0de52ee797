import QtQuick
import QtQuick.Shapes
import Kelvo.Controls

// A round button with a speaker that reads a text aloud. It turns into a spinner while the speech is fetched.
SpeakerButtonBase {
    id: speaker

    theButton: tap
    speakerImage: picture
    speakerFader: fader
    loadingMask: mask
    loadingSpinner: arc
    pictures: ["pictures/speaker_0.svg", "pictures/speaker_1.svg", "pictures/speaker_2.svg", "pictures/speaker_3.svg"]
    implicitWidth: Theme.touchSize
    implicitHeight: Theme.touchSize

    Item {
        id: fader

        anchors.fill: parent

        ButtonBase {
            id: tap

            anchors.fill: parent
            textKey: "CONTROLS_READ_ALOUD"
            Accessible.role: Accessible.Button
            Accessible.name: text

            Box {
                id: disc

                anchors.fill: parent
                radius: width / 2
                color: tap.pressed ? Theme.tintPressed : Theme.tint
                border.width: speaker.status === SpeakerButtonBase.Playing ? Theme.borderWidth : 0
                border.color: Theme.buttonSelected

                FocusRing { button: tap }
            }
            Picture {
                id: picture

                anchors.centerIn: parent
                width: parent.width * 0.72
                height: width
            }
            Item {
                id: mask

                anchors.fill: parent
                visible: false

                Shape {
                    id: arc

                    readonly property real stroke: Theme.borderWidth

                    anchors.centerIn: parent
                    width: parent.width * 0.56
                    height: width

                    ShapePath {
                        strokeColor: Theme.buttonNormal
                        strokeWidth: arc.stroke
                        fillColor: Theme.clear
                        capStyle: ShapePath.RoundCap

                        PathAngleArc {
                            centerX: arc.width / 2
                            centerY: arc.height / 2
                            radiusX: (arc.width - arc.stroke) / 2
                            radiusY: radiusX
                            startAngle: -90
                            sweepAngle: 270
                        }
                    }
                }
            }
        }
    }
}
