import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Robot
import Kelvo.ChoreEditor

// Who does a chore: the family's children, each with a box to tick, and OK and Cancel.
MultiChoreSelectAssigneesScreenBase {
    id: dialog

    dialogPanel: box
    okButton: okAction
    cancelButton: cancelAction
    titleText: box.titleLabel
    scrollContent: rows
    itemTemplate: Component { MultiChoreSelectAssigneeItem {} }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }
    DialogFrame {
        id: box

        glyph: "group"

        ScrollView {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(rows.implicitHeight, dialog.height * 0.55)
            contentHeight: rows.implicitHeight

            Column {
                id: rows

                width: parent.width
                spacing: Theme.spaceTiny
            }
        }
        ButtonRow {
            Button {
                id: cancelAction

                kind: Button.Secondary
            }
            Button { id: okAction }
        }
    }
}
