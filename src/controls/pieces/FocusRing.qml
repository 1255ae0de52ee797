import QtQuick
import Kelvo.Controls

// Lies on a rounded shape and outlines it while its button has the keyboard.
Box {
    required property ButtonBase button

    anchors.fill: parent
    visible: button.keyboardFocus
    radius: parent.radius
    color: Theme.clear
    border.width: Theme.borderWidth
    border.color: Theme.sun
}
