import QtQuick
import Kelvo.Controls

// What a flat row shows behind itself while its button is pressed or has the keyboard.
Box {
    required property ButtonBase button

    anchors.fill: parent
    anchors.leftMargin: Theme.spaceTiny
    anchors.rightMargin: Theme.spaceTiny
    radius: Theme.radius - Theme.spaceTiny
    visible: button.pressed || button.keyboardFocus
    color: Theme.tint
}
