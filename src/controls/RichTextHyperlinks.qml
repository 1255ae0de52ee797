import QtQuick
import Kelvo.Controls

RichTextHyperlinksBase {
    anchors.fill: parent
    label: parent
    textItem: parent ? parent.textItem : null
}
