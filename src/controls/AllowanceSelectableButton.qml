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
    BellButton {
        id: bell

        x: face.pill.x + face.pill.width - width * 0.55
        y: face.pill.y - height * 0.35
    }
}
