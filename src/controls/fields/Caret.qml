import QtQuick
import Kelvo.Controls

// Qt's own caret is one unit wide, which is a third of a point here.
Box {
    width: Theme.borderWidth
    radius: width / 2
    visible: parent !== null && parent.activeFocus && parent.selectedText === ""
    color: Theme.buttonNormal
}
