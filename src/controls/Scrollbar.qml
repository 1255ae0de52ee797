import QtQuick
import Kelvo.Controls

ScrollbarBase {
    id: bar

    implicitWidth: Theme.space
    implicitHeight: Theme.space
    Accessible.role: Accessible.ScrollBar

    Box {
        readonly property int inset: Theme.spaceTiny

        x: bar.handle.x + inset
        y: bar.handle.y + inset
        width: bar.handle.width - 2 * inset
        height: bar.handle.height - 2 * inset
        radius: inset / 2
        color: bar.pressed ? Theme.buttonNormal : Theme.textMuted
        opacity: bar.pressed ? 1 : 0.3
    }
}
