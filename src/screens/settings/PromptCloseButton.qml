import QtQuick
import Kelvo.Controls

// The round close mark in the corner of a prompt's card, which it follows as the card moves.
IconButton {
    required property Item card

    x: card.x + card.width - width - Theme.spaceSmall
    y: card.y + Theme.spaceSmall
    glyph: "close"
    color: Theme.textMuted
}
