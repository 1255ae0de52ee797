import QtQuick
import Kelvo.Controls
import Kelvo.Ledger

// What the ledger's last row shows while it fetches an older page: a spinner, or the words that ask for a tap when the
// page failed. Only that one row needs it, so a row makes it the first time it is that row.
LedgerPageLoaderBase {
    spinner: spinnerCard
    retry: retryLabel

    CardBackground {
        id: spinnerCard

        anchors.centerIn: parent
        width: Theme.spinnerSize
        height: width
        radius: width / 2

        Spinner {
            anchors.fill: parent
            anchors.margins: Theme.spaceSmall
        }
    }
    Label {
        id: retryLabel

        anchors.centerIn: parent
        width: parent.width - 2 * Theme.space
        size: Theme.captionSize
        centered: true
        wrap: true
        color: Theme.textMuted
    }
}
