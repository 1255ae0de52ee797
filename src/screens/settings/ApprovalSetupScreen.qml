import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Settings

// The question of how payments are approved: four choices in a card, what the chosen one means, and Save.
ApprovalSetupScreenBase {
    id: screen

    caption: title
    infoFirst: first
    infoSecond: second
    manual: manualRow
    always: alwaysRow
    onlyAllDone: allDoneRow
    percentage: percentageRow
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
                glyph: "verified_user"
            }
            Heading {
                id: title

                centered: true
            }
            Card {
                spacing: 0

                RadioRow { id: manualRow; glyph: "pan_tool"; isOn: true }
                Divider { Layout.fillWidth: true }
                RadioRow { id: alwaysRow; glyph: "autorenew" }
                Divider { Layout.fillWidth: true }
                RadioRow { id: allDoneRow; glyph: "done_all" }
                Divider { Layout.fillWidth: true }
                RadioRow { id: percentageRow; glyph: "pie_chart" }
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
