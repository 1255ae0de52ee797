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
    // A face that stands in for a missing glyph may rise higher than ours and push the line down: lift it back.
    readonly property real lift: label.shrink ? 0 : Math.max(0, glyphs.baselineOffset - Math.ceil(metrics.ascent))

    implicitWidth: Math.ceil(glyphs.implicitWidth)
    implicitHeight: Math.ceil(glyphs.implicitHeight)
    baselineOffset: glyphs.baselineOffset - lift
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    FontMetrics {
        id: metrics
        font: glyphs.font
    }

    Text {
        id: glyphs

        width: label.width
        y: (label.height - height) * (verticalAlignment === Text.AlignTop ? 0 : 0.5) - label.lift
        text: label.text
        textFormat: label.markup ? Text.StyledText : Text.PlainText
        color: label.color
        linkColor: Theme.buttonNormal
        font.family: label.bold ? Theme.boldFont : Theme.font
        font.pixelSize: label.size
        font.bold: label.bold
        font.hintingPreference: Font.PreferNoHinting
        // Lines as tall as the app's own font makes them, whatever font draws the glyphs. A line that shrinks to fit
        // is as tall as its smaller glyphs, so that it stays in the middle.
        lineHeightMode: label.shrink ? Text.ProportionalHeight : Text.FixedHeight
        lineHeight: label.shrink ? 1 : Math.ceil(metrics.height)
        fontSizeMode: label.shrink ? Text.HorizontalFit : Text.FixedSize
        minimumPixelSize: label.size / 2
        wrapMode: label.wrap ? Text.Wrap : Text.NoWrap
        elide: Text.ElideRight
        horizontalAlignment: label.centered ? Text.AlignHCenter : Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
    }
}
