import QtQuick
import Kelvo.Controls

LabelBase {
    id: label

    property int size: Theme.bodySize
    property bool bold: false
    property bool centered: false
    // One line that is too long ends in an ellipsis, unless it may wrap or shrink.
    property bool wrap: false
    property bool shrink: false
    property alias maximumLineCount: glyphs.maximumLineCount
    property alias horizontalAlignment: glyphs.horizontalAlignment
    property alias verticalAlignment: glyphs.verticalAlignment
    property alias strikeout: glyphs.font.strikeout
    readonly property alias textItem: glyphs

    implicitWidth: Math.ceil(glyphs.implicitWidth)
    implicitHeight: Math.ceil(glyphs.implicitHeight)
    baselineOffset: glyphs.baselineOffset
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Text {
        id: glyphs

        width: label.width
        y: (label.height - height) * (verticalAlignment === Text.AlignTop ? 0 : 0.5)
        text: label.text
        textFormat: label.markup ? Text.StyledText : Text.PlainText
        color: label.color
        linkColor: Theme.buttonPressed
        font.family: label.bold ? Theme.boldFont : Theme.font
        font.pixelSize: label.size
        font.bold: label.bold
        font.hintingPreference: Font.PreferNoHinting
        fontSizeMode: label.shrink ? Text.HorizontalFit : Text.FixedSize
        minimumPixelSize: label.size / 2
        wrapMode: label.wrap ? Text.Wrap : Text.NoWrap
        elide: Text.ElideRight
        horizontalAlignment: label.centered ? Text.AlignHCenter : Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
    }
}
