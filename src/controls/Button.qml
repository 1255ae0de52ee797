import QtQuick
import Kelvo.Controls

// A button with a caption and perhaps an icon. A page has one Primary button at the most.
ButtonBase {
    id: button

    enum Kind { Primary, Secondary, Quiet, Danger }

    property int kind: Button.Primary
    // A quiet button on a dark ground shows its caption in white.
    property bool lightForeground: false
    // Buttons of one row share one, so that their captions shrink as one.
    property alias shrinkGroup: caption.shrinkGroup
    readonly property color foreground: !enabled ? Theme.disabledGrey
                                      : kind === Button.Primary || lightForeground ? Theme.textOnDark
                                      : kind === Button.Danger ? Theme.danger : Theme.buttonPressed
    readonly property real iconRoom: glyph ? icon.width + Theme.spaceTiny : 0

    implicitWidth: caption.implicitWidth + iconRoom + 2 * (kind === Button.Quiet ? Theme.space : Theme.spaceLarge)
    implicitHeight: Theme.controlHeight
    opacity: enabled ? 1 : Theme.disabledButtonOpacity
    Accessible.role: Accessible.Button
    Accessible.name: text

    Box {
        anchors.fill: parent
        // A hair short of half the height: the software painter leaves seams where two full halves meet.
        radius: height / 2 - 1
        color: {
            if (!button.enabled && button.kind !== Button.Quiet)
                return Theme.line
            switch (button.kind) {
            case Button.Primary: return button.pressed ? Theme.buttonPressed : Theme.buttonNormal
            case Button.Secondary: return button.pressed ? Theme.buttonSelected : Theme.tintPressed
            case Button.Danger: return button.pressed ? Theme.negBalanceLight : Theme.dangerTint
            default: return button.pressed ? (button.lightForeground ? Theme.outline : Theme.tintPressed) : Theme.clear
            }
        }
        border.width: button.keyboardFocus ? Theme.borderWidth : 0
        border.color: Theme.sun
    }
    Icon {
        id: icon

        x: caption.x - button.iconRoom
        anchors.verticalCenter: parent.verticalCenter
        size: Theme.iconSizeMedium
        text: button.glyph
        color: button.foreground
    }
    Label {
        id: caption

        x: (button.width - width + button.iconRoom) / 2
        room: button.width - button.iconRoom - 2 * Theme.space
        width: Math.min(implicitWidth, room)
        anchors.verticalCenter: parent.verticalCenter
        text: button.text
        color: button.foreground
        bold: true
        shrink: true
        Accessible.ignored: true
    }
}
