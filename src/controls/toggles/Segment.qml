import QtQuick
import Kelvo.Controls

// One choice of a SegmentedGroup.
Chip {
    group: parent
    idleFill: Theme.clear
    inset: 0
    Accessible.role: Accessible.RadioButton
}
