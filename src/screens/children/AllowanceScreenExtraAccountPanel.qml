import QtQuick
import QtQuick.Shapes
import Kelvo.Controls
import Kelvo.Children

// An account on the child's screen: a small card with a ring that fills towards the goal, the name and the balance.
AllowanceScreenExtraAccountPanelBase {
    id: tile

    readonly property bool hasGoal: ringFill > 0

    name: nameLabel
    balance: balanceLabel
    checkMark: check
    width: Theme.fieldWidth
    height: Theme.touchSize + Theme.spaceSmall

    CardBackground {
        anchors.fill: parent
        radius: Theme.radiusSmall
    }
    Item {
        id: ring

        x: Theme.spaceSmall
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.iconSizeLarge
        height: width

        IconDisc {
            anchors.fill: parent
            visible: !tile.hasGoal
            glyph: "savings"
            color: Theme.tint
            iconColor: Theme.buttonNormal
        }
        Shape {
            anchors.fill: parent
            visible: tile.hasGoal

            ShapePath {
                strokeColor: Theme.line
                strokeWidth: Theme.spaceTiny
                fillColor: Theme.clear

                PathAngleArc {
                    centerX: ring.width / 2
                    centerY: ring.height / 2
                    radiusX: (ring.width - Theme.spaceTiny) / 2
                    radiusY: radiusX
                    startAngle: 0
                    sweepAngle: 360 * tile.ringFill
                }
            }
            ShapePath {
                strokeColor: tile.progressFill < 1 ? Theme.sun : Theme.leaf
                strokeWidth: Theme.spaceTiny
                fillColor: Theme.clear
                capStyle: ShapePath.RoundCap

                PathAngleArc {
                    centerX: ring.width / 2
                    centerY: ring.height / 2
                    radiusX: (ring.width - Theme.spaceTiny) / 2
                    radiusY: radiusX
                    startAngle: -90
                    sweepAngle: 360 * tile.progressFill
                }
            }
        }
        Icon {
            id: check

            anchors.centerIn: parent
            text: "check"
            color: Theme.leafDark
            size: ring.width * 0.6
        }
    }
    Label {
        id: nameLabel

        anchors.left: ring.right
        anchors.leftMargin: Theme.spaceSmall
        anchors.right: parent.right
        anchors.rightMargin: Theme.spaceSmall
        anchors.bottom: parent.verticalCenter
        size: Theme.captionSize
        color: Theme.textMuted
    }
    Label {
        id: balanceLabel

        anchors.left: nameLabel.left
        anchors.top: parent.verticalCenter
        size: Theme.bodySize
        bold: true
    }
}
