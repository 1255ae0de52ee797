import QtQuick
import Kelvo.Controls

// Its font, lines, place and size are worked out by the label itself and given to the text item.
TextLabelBase {
    id: label

    property alias maximumLineCount: glyphs.maximumLineCount
    property alias horizontalAlignment: glyphs.horizontalAlignment
    property alias verticalAlignment: glyphs.verticalAlignment
    property alias strikeout: glyphs.font.strikeout
    readonly property alias textItem: glyphs

    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Text {
        id: glyphs

        linkColor: Theme.buttonPressed
        lineHeightMode: Text.FixedHeight
        elide: Text.ElideRight
        horizontalAlignment: label.centered ? Text.AlignHCenter : Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
    }
}
