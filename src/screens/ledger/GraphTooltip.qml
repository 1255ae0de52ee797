import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Ledger

// The day tooltip: a small card of lines with an arrow pointing at the tapped dot, above or below it.
GraphTooltipBase {
    id: tip

    readonly property real arrowSize: Theme.space

    scroll: view
    textParent: lines
    tooltipEntryTemplate: Component { GraphTooltipEntry {} }
    tooltipArrowTop: arrowTop
    tooltipArrowBottom: arrowBottom
    implicitWidth: view.width + 2 * Theme.space
    implicitHeight: view.height + 2 * Theme.spaceSmall

    Rectangle {
        id: arrowTop

        x: tip.arrowX - width / 2
        y: -height / 2
        width: tip.arrowSize
        height: width
        rotation: 45
        color: Theme.field
        border.color: Theme.buttonNormal
        border.width: Theme.lineWidth
    }
    Rectangle {
        id: arrowBottom

        x: tip.arrowX - width / 2
        y: tip.height - height / 2
        width: tip.arrowSize
        height: width
        rotation: 45
        color: Theme.field
        border.color: Theme.buttonNormal
        border.width: Theme.lineWidth
    }
    CardBackground {
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: Theme.field
        border.color: Theme.buttonNormal
        border.width: Theme.lineWidth
    }
    // Covers the inner half of the arrows, so that they join the card's border.
    Rectangle {
        x: Theme.lineWidth
        y: Theme.lineWidth
        width: tip.width - 2 * Theme.lineWidth
        height: tip.height - 2 * Theme.lineWidth
        radius: Theme.radiusSmall - Theme.lineWidth
        color: Theme.field
    }
    ScrollView {
        id: view

        x: Theme.space
        y: Theme.spaceSmall
        width: lines.implicitWidth + 20
        height: Math.min(lines.implicitHeight, tip.maxScrollHeight > 0 ? tip.maxScrollHeight : lines.implicitHeight)
        contentHeight: lines.implicitHeight
        scrollEnabled: lines.implicitHeight > height

        ColumnLayout {
            id: lines

            width: view.width - 20
            spacing: 0
        }
    }
}
