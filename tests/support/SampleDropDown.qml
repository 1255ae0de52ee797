import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Samples

// A drop-down of people, as the screens make their own from rows of their own.
SampleDropDownBase {
    id: dropDown

    implicitWidth: 5 * Theme.touchSize
    implicitHeight: Theme.controlHeight
    Layout.fillWidth: true
    captionParent: slot
    listTemplate: Component { DropDownList {} }
    captionTemplate: Component {
        SamplePersonRowBase {
            label: name
            picture: face

            RowLayout {
                anchors.fill: parent
                spacing: Theme.spaceSmall

                Picture {
                    id: face

                    Layout.preferredWidth: Theme.iconSize + Theme.spaceSmall
                    Layout.preferredHeight: Layout.preferredWidth
                    radius: width / 2
                }
                Label { id: name; Layout.fillWidth: true }
            }
        }
    }
    itemTemplate: Component {
        SamplePersonRowBase {
            width: parent ? parent.width : 0
            implicitHeight: Theme.rowHeight
            toggle: row
            label: name
            picture: face

            ToggleBase {
                id: row

                anchors.fill: parent
                flipsOnTap: false

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: Theme.spaceTiny
                    radius: Theme.radiusSmall
                    color: row.pressed ? Theme.tintPressed : row.isOn || row.activeFocus ? Theme.tint : Theme.clear
                }
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: Theme.space
                    anchors.rightMargin: Theme.space
                    spacing: Theme.spaceSmall

                    Picture {
                        id: face

                        Layout.preferredWidth: Theme.iconSize + Theme.spaceSmall
                        Layout.preferredHeight: Layout.preferredWidth
                        radius: width / 2
                    }
                    Label { id: name; Layout.fillWidth: true; bold: row.isOn }
                    Icon { visible: row.isOn; text: "check" }
                }
            }
        }
    }

    DropDownFrame {
        control: dropDown

        Item { id: slot; Layout.fillWidth: true; Layout.fillHeight: true }
    }
}
