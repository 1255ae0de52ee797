import QtQuick
import Kelvo.Controls

SelectableButtonBase {
    id: tab

    label: face.label
    implicitWidth: face.implicitWidth
    implicitHeight: face.implicitHeight
    Accessible.role: Accessible.PageTab
    Accessible.name: text
    Accessible.selected: selected

    TabFace { id: face; button: tab }
}
