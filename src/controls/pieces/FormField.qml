import QtQuick
import QtQuick.Layouts
import Kelvo.Controls

// A caption over a field, or over any control that needs the whole width.
ColumnLayout {
    property alias text: caption.text
    property alias textKey: caption.textKey
    readonly property alias captionLabel: caption

    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: Theme.spaceTiny

    Label {
        id: caption

        Layout.fillWidth: true
        Layout.leftMargin: Theme.spaceTiny
        size: Theme.captionSize
        bold: true
        wrap: true
        color: Theme.textMuted
    }
}
