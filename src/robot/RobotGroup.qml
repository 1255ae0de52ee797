import QtQuick
import Kelvo.Controls
import Kelvo.Robot

// The robot stands on the middle of the bottom edge. Its friends, its props and its bubble reach beyond the item.
RobotGroupBase {
    id: group

    width: 600
    height: 620
    transformOrigin: Item.Bottom
    robotSkeleton: robot
    mopSkeleton: mop
    bucketSkeleton: bucket
    speachBubble: speech
    tapArea: touch

    FigureItem { id: bucket; figure: "bucket"; leader: robot; anchors.fill: parent }
    FigureItem { id: mop; figure: "mop"; leader: robot; anchors.fill: parent }
    FigureItem { id: robot; figure: "robot"; anchors.fill: parent }
    ButtonBase {
        id: touch

        anchors.fill: parent
        textKey: "ROBOT_NAME"
        Accessible.role: Accessible.Button
        Accessible.name: text
    }
    RobotSpeachBubble { id: speech; x: group.width / 2; y: -Theme.space }
}
