import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Settings

// Three pictures of the app side by side in rounded frames, each under a big and a small caption, over a call to action.
ScreenShotScreenBase {
    id: screen

    ctaText: cta
    bigTexts: [big0, big1, big2]
    littleTexts: [little0, little1, little2]
    shotImages: [shot0, shot1, shot2]

    component Shot: ColumnLayout {
        property alias big: bigLabel
        property alias little: littleLabel
        property alias picture: image

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        spacing: Theme.spaceSmall

        Label {
            id: bigLabel

            Layout.fillWidth: true
            centered: true
            bold: true
            shrink: true
            // The three big words shrink together, so that a long one doesn't leave the row in two sizes.
            shrinkGroup: screen.bigCaptions
            size: Theme.titleSize
            color: Theme.textOnDark
        }
        Label {
            id: littleLabel

            Layout.fillWidth: true
            // As tall as the longest of the three, so that the frames line up.
            Layout.preferredHeight: screen.littleHeight
            centered: true
            wrap: true
            verticalAlignment: Text.AlignTop
            color: Theme.highlight1
        }
        // Shaped like the phone that the pictures come from, so that a picture fills its frame; a short screen
        // narrows it instead.
        Box {
            readonly property real shotAspect: 2208 / 1242

            Layout.fillHeight: true
            Layout.maximumHeight: (parent.width - 2 * Theme.spaceSmall) * shotAspect + 2 * Theme.spaceSmall
            Layout.preferredWidth: Math.min(parent.width, (height - 2 * Theme.spaceSmall) / shotAspect + 2 * Theme.spaceSmall)
            Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
            radius: Theme.radius
            color: Theme.outline

            Picture {
                id: image

                anchors.fill: parent
                anchors.margins: Theme.spaceSmall
                radius: Theme.radiusSmall
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.buttonPressed
    }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.margin

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.margin

            Shot { id: first }
            Shot { id: second }
            Shot { id: third }
        }
        Label {
            id: cta

            Layout.fillWidth: true
            centered: true
            wrap: true
            bold: true
            size: Theme.titleSize
            color: Theme.sun
        }
    }
    readonly property ShrinkGroup bigCaptions: ShrinkGroup {}
    readonly property real littleHeight: Math.max(first.little.implicitHeight, second.little.implicitHeight,
                                                  third.little.implicitHeight)
    readonly property Item big0: first.big
    readonly property Item big1: second.big
    readonly property Item big2: third.big
    readonly property Item little0: first.little
    readonly property Item little1: second.little
    readonly property Item little2: third.little
    readonly property Item shot0: first.picture
    readonly property Item shot1: second.picture
    readonly property Item shot2: third.picture
}
