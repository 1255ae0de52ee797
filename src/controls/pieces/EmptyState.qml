import QtQuick
import QtQuick.Layouts
import Kelvo.Controls

// What stands in the middle of a list that has nothing to show.
ColumnLayout {
    property alias source: picture.source
    property alias title: heading.text
    property alias titleKey: heading.textKey
    property alias text: explanation.text
    property alias textKey: explanation.textKey
    readonly property alias titleLabel: heading
    readonly property alias textLabel: explanation

    width: Math.min(parent.width - 2 * Theme.margin, Theme.dialogWidth) - 2 * Theme.spaceLarge
    spacing: Theme.spaceSmall

    Picture {
        id: picture

        Layout.alignment: Qt.AlignHCenter
        implicitWidth: Theme.pictureSize
        implicitHeight: implicitWidth
    }
    Heading {
        id: heading

        visible: text !== ""
        centered: true
    }
    Paragraph {
        id: explanation

        visible: text !== ""
        centered: true
        color: Theme.textMuted
    }
}
