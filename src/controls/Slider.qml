import QtQuick
import QtQuick.Layouts
import Kelvo.Controls

SliderBase {
    id: slider

    readonly property real share: (value - minValue) / (maxValue - minValue)

    track: rail
    Layout.fillWidth: true
    implicitWidth: Theme.fieldWidthWide
    implicitHeight: Theme.touchSize
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.role: Accessible.Slider
    Accessible.name: text

    Box {
        anchors.centerIn: parent
        width: rail.width + height
        height: Theme.radiusSmall
        radius: height / 2
        color: Theme.tintPressed

        Box {
            width: slider.share * rail.width + height
            height: parent.height
            radius: parent.radius
            color: Theme.buttonNormal
        }
    }
    Item {
        id: rail

        x: knob.width / 2
        y: parent.height / 2
        width: parent.width - knob.width

        Repeater {
            model: slider.wholeNumbers ? slider.maxValue - slider.minValue + 1 : 0

            Box {
                required property int index

                x: index * rail.width / (slider.maxValue - slider.minValue) - radius
                y: -radius
                width: Theme.spaceTiny
                height: width
                radius: width / 2
                color: Theme.backgroundLight
            }
        }
        CardBackground {
            id: knob

            x: slider.share * rail.width - radius
            y: -radius
            width: Theme.iconSizeLarge
            height: width
            radius: width / 2
            scale: slider.pressed ? 1.15 : 1
            color: slider.pressed ? Theme.tint : Theme.field
            border.width: Theme.spaceTiny
            border.color: slider.keyboardFocus ? Theme.sun : Theme.buttonNormal
        }
    }
}
