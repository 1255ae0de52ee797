import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Settings

// A row of a list to tick: the name at the left, its box at the right. A tap anywhere on the row flips the box.
CheckBoxStringItemBase {
    id: row

    implicitHeight: Theme.rowHeight
    selected: box
    name: label

    ButtonBase {
        anchors.fill: parent
        text: label.text
        Component.onCompleted: Clicked.connect(row.PressedItem)
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        spacing: Theme.space

        Label {
            id: label

            Layout.fillWidth: true
        }
        CheckBox {
            id: box

            showText: false
        }
    }
}
