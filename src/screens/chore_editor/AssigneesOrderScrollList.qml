import QtQuick
import Kelvo.Controls
import Kelvo.ChoreEditor

// As tall as its rows; the editor's form scrolls around it.
AssigneesOrderScrollListBase {
    horizontal: false
    spacing: Theme.spaceSmall
}
