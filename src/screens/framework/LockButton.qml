import QtQuick
import Kelvo.Controls
import Kelvo.Framework

// The parental lock: a closed teal lock, or an open orange one that lights up on every other beat.
LockButtonBase {
    id: lock

    readonly property bool bright: look === LockButtonBase.UnlockedBright

    imageLock: glyph
    textKey: "LOCK_BUTTON_PARENTAL_LOCK"
    implicitWidth: Theme.touchSize
    implicitHeight: Theme.touchSize
    Accessible.role: Accessible.Button
    Accessible.name: text

    Box {
        anchors.centerIn: parent
        width: Theme.iconSizeLarge
        height: width
        radius: width / 2
        color: lock.pressed ? Theme.tintPressed : lock.bright ? Theme.orange : Theme.clear
        border.width: lock.keyboardFocus ? Theme.borderWidth : 0
        border.color: Theme.sun
    }
    Icon {
        id: glyph

        anchors.centerIn: parent
        size: Theme.iconSizeMedium
        color: lock.look === LockButtonBase.Locked ? Theme.buttonNormal : lock.bright ? Theme.textOnDark : Theme.orangeText
    }
}
