import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Settings

// The question of how paid chores are approved: two choices in a card, what the chosen one means, and Save.
ApproveChoresSetupScreenBase {
    id: screen

    caption: title
    infoFirst: first
    infoSecond: second
    automatic: autoRow
    manual: manualRow
    save: saveButton

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ScrollPage {
            spacing: Theme.margin

            Item { Layout.preferredHeight: Theme.spaceLarge }
            IconDisc {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: Theme.heroSize
                color: Theme.sunTint
                iconColor: Theme.orange
                glyph: "monetization_on"
            }
            Heading {
                id: title

                centered: true
            }
            Card {
                spacing: 0

                RadioRow { id: autoRow; glyph: "flash_on"; isOn: true }
                Divider { Layout.fillWidth: true }
                RadioRow { id: manualRow; glyph: "pan_tool" }
            }
            Paragraph {
                id: first

                centered: true
            }
            Paragraph {
                id: second

                centered: true
                color: Theme.textMuted
            }
        }
        ActionBar {
            Button {
                id: saveButton

                glyph: "check"
            }
        }
    }
}
