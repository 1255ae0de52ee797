import QtQuick
import Kelvo.Controls

// The children's tab, with the notices bell on the corner of its pill.
AllowanceSelectableButtonBase {
    id: tab

    label: face.label
    bellButton: bell
    implicitWidth: face.implicitWidth
    implicitHeight: face.implicitHeight
    Accessible.role: Accessible.PageTab
    Accessible.name: text
    Accessible.selected: selected

    TabFace { id: face; button: tab }
    // Smaller than the home screen's bell, so that it sits on the pill's corner and leaves the tab's icon clear.
    BellButton {
        id: bell

        width: Theme.iconSizeMedium
        height: width
        countBeside: true
        x: face.pill.x + face.pill.width - width * 0.6
        y: face.pill.y - height * 0.45
    }
}
