Item {
    anchors.fill: parent

    ColumnLayout {
        y: Theme.margin
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 2 * Theme.margin, Theme.pageWidth)
        spacing: Theme.space

        Section {
            title: "Tabs"
            padded: true

            ButtonRow {
                AllowanceSelectableButton { objectName: "childrenTab"; text: "Children"; glyph: "face" }
                SelectableButton { text: "Chores"; glyph: "check_circle"; selected: true }
                SelectableButton { text: "Settings"; glyph: "settings" }
            }
            ButtonRow {
                AllowanceSelectableButton { text: "Children"; glyph: "face"; selected: true }
                SelectableButton { text: "Chores"; glyph: "check_circle" }
                SelectableButton { text: "Settings"; glyph: "settings" }
            }
        }
        Section {
            title: "Notices"
            padded: true

            ButtonRow {
                BellSample { bell: "emptyBell"; caption: "All seen" }
                BellSample { bell: "filledBell"; caption: "Unseen" }
                BellSample { bell: "ringingBell"; caption: "Ringing" }
            }
        }
        Section {
            title: "Read aloud"
            padded: true

            ButtonRow {
                SpeakerSample { speaker: "firstSpeaker"; caption: "Feed the cat" }
                SpeakerSample { speaker: "secondSpeaker"; caption: "Water the plants" }
            }
        }
    }

    component BellSample: ColumnLayout {
        property alias bell: button.objectName
        property alias caption: label.text

        spacing: Theme.spaceSmall

        BellButton { id: button; Layout.alignment: Qt.AlignHCenter }
        Label { id: label; Layout.alignment: Qt.AlignHCenter; color: Theme.textMuted }
    }
    component SpeakerSample: RowLayout {
        property alias speaker: button.objectName
        property alias caption: label.text

        spacing: Theme.space

        SpeakerButton { id: button }
        Label { id: label; Layout.fillWidth: true; wrap: true }
    }
}
