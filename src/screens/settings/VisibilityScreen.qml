import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Settings

// A switch for every child and one for all of them, and Save at the foot.
VisibilityScreenBase {
    id: screen

    childListInfoLabel: info
    saveButton: save
    content: rows
    rowTemplate: Component {
        VisibilityItemBase {
            Layout.fillWidth: true
            implicitHeight: toggle.implicitHeight
            name: toggle.captionLabel
            visibleToggle: toggle

            SwitchRow {
                id: toggle

                readonly property alias captionLabel: nameLabel

                anchors.fill: parent
                glyph: "child_care"
                text: nameLabel.text

                Label { id: nameLabel; visible: false }
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ScrollPage {
            spacing: Theme.margin

            Paragraph {
                id: info

                color: Theme.textMuted
            }
            Card {
                id: card

                padding: 0
                verticalPadding: Theme.spaceTiny

                ColumnLayout {
                    id: rows

                    Layout.fillWidth: true
                    spacing: 0
                }
            }
        }
        ActionBar {
            Button {
                id: save

                glyph: "check"
            }
        }
    }
}
