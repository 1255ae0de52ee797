import QtQuick
import QtQuick.Layouts
import Kelvo.Controls

// Shares its width equally between its visible children, whose captions shrink as one when one of them must.
Item {
    id: row

    default property alias content: line.data
    property alias spacing: line.spacing
    readonly property ShrinkGroup captions: ShrinkGroup {}

    Layout.fillWidth: true
    implicitHeight: line.implicitHeight

    Row {
        id: line

        readonly property real share: (row.width + spacing) / Math.max(1, visibleChildren.length) - spacing

        spacing: Theme.spaceSmall
        Component.onCompleted: {
            for (let i = 0; i < children.length; ++i) {
                children[i].width = Qt.binding(() => share)
                if ("shrinkGroup" in children[i] && !children[i].shrinkGroup)
                    children[i].shrinkGroup = row.captions
            }
        }
    }
}
