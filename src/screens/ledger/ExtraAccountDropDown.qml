import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Ledger

// The account picker: the chosen account's name and balance in a box, and every account in the list it opens.
ExtraAccountDropDownBase {
    id: dropDown

    implicitWidth: Theme.menuWidth
    implicitHeight: Theme.controlHeight
    Layout.fillWidth: true
    opacity: enabled ? 1 : Theme.disabledOpacity
    captionParent: slot
    listTemplate: Component { DropDownList {} }
    Accessible.role: Accessible.ComboBox
    Accessible.name: text
    captionTemplate: Component {
        ExtraAccountDropDownItemBase {
            id: caption

            name: captionName
            total: captionTotal
            Accessible.ignored: true

            RowLayout {
                anchors.fill: parent
                spacing: Theme.space

                IconDisc {
                    glyph: caption.accountPk < 0 ? "layers" : caption.accountPk === 0 ? "account_balance_wallet"
                                                                                         : "savings"
                    color: Theme.tint
                    iconColor: Theme.buttonNormal
                    implicitWidth: Theme.iconSizeLarge
                }
                Label {
                    id: captionName

                    Layout.fillWidth: true
                    shrink: true
                }
                Label {
                    id: captionTotal

                    bold: true
                }
            }
        }
    }
    itemTemplate: Component {
        ExtraAccountDropDownItemBase {
            width: parent ? parent.width : 0
            implicitHeight: Theme.rowHeight
            toggle: row
            name: entryName
            total: entryTotal

            ToggleBase {
                id: row

                anchors.fill: parent
                flipsOnTap: false
                Accessible.role: Accessible.ListItem
                Accessible.name: text
                Accessible.selected: isOn

                Box {
                    anchors.fill: parent
                    anchors.margins: Theme.spaceTiny
                    radius: Theme.radiusSmall
                    color: row.pressed ? Theme.tintPressed : row.isOn || row.activeFocus ? Theme.tint : Theme.clear
                    border.width: row.keyboardFocus ? Theme.borderWidth : 0
                    border.color: Theme.sun
                }
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: Theme.space
                    anchors.rightMargin: Theme.space
                    spacing: Theme.space

                    Icon {
                        Layout.preferredWidth: Theme.iconSize
                        size: Theme.iconSizeMedium
                        text: "check"
                        opacity: row.isOn ? 1 : 0
                    }
                    Label {
                        id: entryName

                        Layout.fillWidth: true
                        bold: row.isOn
                        shrink: true
                    }
                    Label {
                        id: entryTotal

                        bold: true
                    }
                }
            }
        }
    }

    DropDownFrame {
        control: dropDown

        Item { id: slot; Layout.fillWidth: true; Layout.fillHeight: true }
    }
}
