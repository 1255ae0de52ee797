import QtQuick
import Kelvo.Controls

// What every look of a toggle starts from.
ToggleBase {
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: isOn
}
