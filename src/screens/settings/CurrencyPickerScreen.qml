import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Settings

// The currencies, one row each, the family's marked.
CurrencyPickerScreenBase {
    id: screen

    scrollCurrencies: list

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    CurrencyScrollList {
        id: list

        anchors.fill: parent
        leftMargin: Math.max(Theme.margin, (width - Theme.pageWidth) / 2)
        rightMargin: leftMargin
        topMargin: Theme.space
        bottomMargin: Theme.margin
        spacing: 0
        viewTemplate: Component {
            CurrencyItemBase {
                id: row

                height: Theme.rowHeight
                symbol: symbolLabel
                name: nameLabel
                selected: toggle

                PickerRow {
                    id: toggle

                    anchors.fill: parent
                    flipsOnTap: false
                    Component.onCompleted: Clicked.connect(row.PressedItem)

                    Label {
                        id: symbolLabel

                        Layout.preferredWidth: Theme.touchSize
                        bold: true
                        color: Theme.buttonPressed
                    }
                    Label {
                        id: nameLabel

                        Layout.fillWidth: true
                    }
                }
            }
        }
    }
}
