import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.ChoreEditor

// A month of days with the months before and after a tap away; the picked day is filled, today ringed.
DatePickerBase {
    id: picker

    Layout.fillWidth: true
    implicitWidth: 7 * Theme.touchSize
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column

        width: parent.width
        spacing: Theme.spaceTiny

        RowLayout {
            Layout.fillWidth: true

            IconButton {
                glyph: "chevron_left"
                textKey: "DATE_PICKER_PREVIOUS_MONTH"
                Component.onCompleted: Clicked.connect(picker.PreviousMonth)
            }
            Label {
                Layout.fillWidth: true
                centered: true
                bold: true
                text: picker.monthTitle
            }
            IconButton {
                glyph: "chevron_right"
                textKey: "DATE_PICKER_NEXT_MONTH"
                Component.onCompleted: Clicked.connect(picker.NextMonth)
            }
        }
        GridLayout {
            Layout.fillWidth: true
            columns: 7
            columnSpacing: 0
            rowSpacing: 0

            Repeater {
                model: picker.weekdayNames

                Label {
                    required property string modelData

                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    centered: true
                    size: Theme.captionSize
                    color: Theme.textMuted
                    text: modelData
                }
            }
            Repeater {
                model: picker.cellCount

                Item {
                    id: cell

                    required property int index
                    readonly property string dayText: picker.cells[index] ?? ""

                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: Theme.touchSize

                    Box {
                        anchors.centerIn: parent
                        width: Math.min(parent.width, parent.height) - Theme.borderWidth
                        height: width
                        radius: width / 2
                        visible: cell.dayText !== ""
                        color: cell.index === picker.selectedCell ? Theme.buttonNormal
                                                                  : (dayButton.pressed ? Theme.tintPressed : Theme.clear)
                        border.width: cell.index === picker.todayCell ? Theme.borderWidth : 0
                        border.color: Theme.buttonNormal
                    }
                    Label {
                        anchors.centerIn: parent
                        text: cell.dayText
                        color: cell.index === picker.selectedCell ? Theme.textOnDark : Theme.textNormal
                    }
                    ButtonBase {
                        id: dayButton

                        anchors.fill: parent
                        visible: cell.dayText !== ""
                        text: cell.dayText
                        Component.onCompleted: Clicked.connect(() => picker.PickCell(cell.index))
                    }
                }
            }
        }
    }
}
