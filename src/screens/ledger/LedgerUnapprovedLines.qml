import QtQuick
import Kelvo.Controls
import Kelvo.Ledger

// What an entry that waits or was ignored would have done, struck out, and its status under it, together in the middle
// of their block. Only such entries show them, so a row makes them the first time it shows one.
LedgerUnapprovedLinesBase {
    amount: amountLine
    status: statusLine

    Label {
        id: amountLine

        x: Theme.spaceSmall
        y: (parent.height - height - statusLine.height) / 2
        width: parent.width - 2 * Theme.spaceSmall
        horizontalAlignment: Text.AlignRight
        size: Theme.captionSize
        strikeout: true
        color: Theme.textMuted
    }
    Label {
        id: statusLine

        x: Theme.spaceSmall
        y: amountLine.y + amountLine.height
        width: parent.width - 2 * Theme.spaceSmall
        horizontalAlignment: Text.AlignRight
        size: Theme.smallSize
        shrink: true
        color: Theme.textMuted
    }
}
