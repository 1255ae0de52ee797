import QtQuick
import Kelvo.Controls

// The way back, alike on every screen: an arrow and its word, with no fill until it is pressed. On a dark ground it
// turns light with `lightForeground`.
Button {
    kind: Button.Quiet
    glyph: "arrow_back"
    implicitHeight: Theme.touchSize
}
