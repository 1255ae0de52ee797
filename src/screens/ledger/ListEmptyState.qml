import QtQuick
import Kelvo.Controls

// The drawing and the words in the middle of the history or the approval list when it shows no row: the screen
// writes the words and shows or hides them, and the drawing comes and goes with them. A list emptied by its filter
// shows the magnifier rather than the list's own drawing.
EmptyState {
    id: state

    property bool filtered: false
    property string emptySource

    anchors.centerIn: parent
    source: filtered ? "pictures/search.svg" : emptySource
    opacity: state.textLabel.visible ? 1 : 0
}
