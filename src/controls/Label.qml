import QtQuick
import Kelvo.Controls

LabelBase {
    id: label

    property int size: Theme.bodySize
    property bool bold: false
    property bool centered: false
    // One line that is too long ends in an ellipsis, unless it may wrap (`wrap`) or shrink.
    property bool shrink: false
    // Labels of one row that shrink share a group, and take one size: the smallest at which each of them fits.
    property ShrinkGroup shrinkGroup: null
    // The width its text may take in a group: a label as wide as its text shrinks with its text, so it says its room.
    property real room: width
    // The size at which this label's text fits its width on one line; 0 while it has nothing to say to its group.
    readonly property int fitSize: shrinkGroup && shrink && visible && text !== "" && room > 0
                                   ? Math.max(Math.ceil(size / 2), Math.min(size, Math.floor(
                                         size * (room - 1) / Math.max(1, natural.advanceWidth))))
                                   : 0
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
    onFitSizeChanged: if (shrinkGroup) shrinkGroup.offer(label, fitSize)
    onShrinkGroupChanged: if (shrinkGroup) shrinkGroup.offer(label, fitSize)

    // The text's width at its full size: unhinted glyphs grow in proportion, so one measurement is enough.
    TextMetrics {
        id: natural

        text: label.shrinkGroup ? label.text : ""
        font.family: glyphs.font.family
        font.pixelSize: label.size
        font.bold: label.bold
        font.hintingPreference: Font.PreferNoHinting
    }
    FontMetrics {
        id: metrics
        font: glyphs.font
    }

    Text {
        id: glyphs

        width: label.width
        y: (label.height - height) * (verticalAlignment === Text.AlignTop ? 0 : 0.5) - label.lift
        text: label.shownText
        textFormat: label.markup ? Text.StyledText : Text.PlainText
        color: label.color
        linkColor: Theme.buttonPressed
        font.family: label.bold ? Theme.boldFont : Theme.font
        font.pixelSize: label.shrinkGroup && label.shrinkGroup.size > 0 ? label.shrinkGroup.size : label.size
        font.bold: label.bold
        font.hintingPreference: Font.PreferNoHinting
        // Lines as tall as the app's own font makes them, whatever font draws the glyphs. A line that shrinks to fit
        // by itself is as tall as its smaller glyphs, so that it stays in the middle.
        lineHeightMode: label.shrink && !label.shrinkGroup ? Text.ProportionalHeight : Text.FixedHeight
        lineHeight: label.shrink && !label.shrinkGroup ? 1 : Math.ceil(metrics.height)
        fontSizeMode: label.shrink && !label.shrinkGroup ? Text.HorizontalFit : Text.FixedSize
        minimumPixelSize: label.size / 2
        wrapMode: label.wrap ? Text.Wrap : Text.NoWrap
        elide: Text.ElideRight
        horizontalAlignment: label.centered ? Text.AlignHCenter : Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
    }
}
