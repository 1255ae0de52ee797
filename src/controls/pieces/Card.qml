import QtQuick
import QtQuick.Layouts
import Kelvo.Controls

// A card that stacks its children in a column and is as high as they need.
CardBackground {
    id: card

    default property alias content: column.data
    property int padding: Theme.margin
    property int verticalPadding: padding
    property alias spacing: column.spacing

    implicitWidth: column.implicitWidth + 2 * padding
    implicitHeight: column.implicitHeight + 2 * verticalPadding
    Layout.fillWidth: true

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: card.padding
        anchors.topMargin: card.verticalPadding
        anchors.bottomMargin: card.verticalPadding
        spacing: Theme.space
    }
}
