import QtQuick
import Kelvo.Controls
import Kelvo.Ledger

// The balance chart, which paints itself.
GraphChartBase {
    Accessible.role: Accessible.Chart
    Accessible.name: caption
}
