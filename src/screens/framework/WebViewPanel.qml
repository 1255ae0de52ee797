import QtQuick
import QtQuick.Layouts
import QtWebEngine
import Kelvo.Controls
import Kelvo.Framework

// A page of the web with a bar over it whose Done button closes it.
WebViewPanelBase {
    id: panel

    doneButton: done
    anchors.fill: parent
    z: 1000

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    Rectangle {
        id: bar

        width: parent.width
        height: Theme.rowHeight
        color: Theme.backgroundLight

        Button {
            id: done

            anchors.right: parent.right
            anchors.rightMargin: Theme.space
            anchors.verticalCenter: parent.verticalCenter
            kind: Button.Quiet
            textKey: "COMMON_DONE"
        }
        Divider {
            anchors.bottom: parent.bottom
            width: parent.width
        }
    }
    WebEngineView {
        anchors.fill: parent
        anchors.topMargin: bar.height
        url: panel.url
    }
}
