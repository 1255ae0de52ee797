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
    // The size at which this label's text fits its width on one line, at least half its size.
    readonly property int ownFit: shrink && text !== "" && room > 0
                                  ? Math.max(Math.ceil(size / 2), Math.min(size, Math.floor(
                                        size * (room - 1) / Math.max(1, natural.advanceWidth))))
                                  : size
    // What it offers its group; 0 while it has nothing to say to it.
    readonly property int fitSize: shrinkGroup && shrink && visible && text !== "" && room > 0 ? ownFit : 0
    property alias maximumLineCount: glyphs.maximumLineCount
    property alias horizontalAlignment: glyphs.horizontalAlignment
    property alias verticalAlignment: glyphs.verticalAlignment
    property alias strikeout: glyphs.font.strikeout
    readonly property alias textItem: glyphs
    // A face that stands in for a missing glyph may rise higher than ours and push the line down: lift it back.
    readonly property real lift: Math.max(0, glyphs.baselineOffset - Math.ceil(metrics.ascent))

    // A label that shrinks by itself asks for the room of its full size, and keeps its full height with its smaller line
    // in the middle.
    implicitWidth: label.shrink && !label.shrinkGroup ? Math.ceil(natural.advanceWidth) : Math.ceil(glyphs.implicitWidth)
    implicitHeight: label.shrink && !label.shrinkGroup ? Math.max(Math.ceil(glyphs.implicitHeight), Math.ceil(full.height))
                                                       : Math.ceil(glyphs.implicitHeight)
    baselineOffset: glyphs.y + glyphs.baselineOffset
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    onFitSizeChanged: if (shrinkGroup) shrinkGroup.offer(label, fitSize)
    onShrinkGroupChanged: if (shrinkGroup) shrinkGroup.offer(label, fitSize)

    // The text's width at its full size: unhinted glyphs grow in proportion, so one measurement is enough.
    TextMetrics {
        id: natural

        text: label.shrink ? label.text : ""
        font.family: glyphs.font.family
        font.pixelSize: label.size
        font.bold: label.bold
        font.hintingPreference: Font.PreferNoHinting
    }
    FontMetrics {
        id: metrics
        font: glyphs.font
    }
    FontMetrics {
        id: full
        font.family: glyphs.font.family
        font.pixelSize: label.size
        font.bold: label.bold
        font.hintingPreference: Font.PreferNoHinting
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
        font.pixelSize: !label.shrinkGroup ? label.ownFit
                        : label.shrinkGroup.size > 0 ? label.shrinkGroup.size : label.size
        font.bold: label.bold
        font.hintingPreference: Font.PreferNoHinting
        // Lines as tall as the app's own font makes them at the size it draws, whatever font draws the glyphs.
        lineHeightMode: Text.FixedHeight
        lineHeight: Math.ceil(metrics.height)
        wrapMode: label.wrap ? Text.Wrap : Text.NoWrap
        elide: Text.ElideRight
        horizontalAlignment: label.centered ? Text.AlignHCenter : Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
    }
}
