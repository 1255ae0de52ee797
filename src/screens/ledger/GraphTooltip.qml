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
    width: implicitWidth
    height: implicitHeight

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
    Box {
        x: Theme.lineWidth
        y: Theme.lineWidth
        width: tip.width - 2 * Theme.lineWidth
        height: tip.height - 2 * Theme.lineWidth
        radius: Theme.radiusSmall - Theme.lineWidth
        color: Theme.field
    }
    // Its height is set as the lines settle: up to 0.4 of the screen, and scrolling beyond that.
    ScrollView {
        id: view

        x: Theme.space
        y: Theme.spaceSmall
        width: lines.implicitWidth + 20
        contentHeight: lines.implicitHeight
        scrollEnabled: tip.maxScrollHeight > 0 && lines.implicitHeight > tip.maxScrollHeight

        ColumnLayout {
            id: lines

            spacing: 0
        }
    }
}
