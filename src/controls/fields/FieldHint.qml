import QtQuick
import Kelvo.Controls

// What a field shows while it is empty.
Label {
    required property TQ_RichInputFieldBase field

    visible: field.text === "" && !parent.inputMethodComposing
    size: field.pointSize
    // A long hint gets smaller rather than losing its end.
    shrink: true
    color: Theme.textMuted
    opacity: 0.75
    Accessible.ignored: true
}
