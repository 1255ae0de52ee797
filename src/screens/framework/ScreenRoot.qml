import QtQuick
import Kelvo.Controls
import Kelvo.Framework

// The three stacks. The main and content panels stand inside the safe area and are placed by the manager; the
// full-screen stack lies over both.
ScreenManagerBase {
    anchors.fill: parent
    screenNavigationPanel: fullScreenStack
    safeAreaPanel: safeArea
    mainPanel: mainArea
    mainNavigationPanel: mainStack
    contentPanel: contentArea
    contentNavigationPanel: contentStack

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    Item {
        id: safeArea

        anchors.fill: parent

        Item {
            id: mainArea

            NavigationController {
                id: mainStack

                anchors.fill: parent
            }
        }
        Item {
            id: contentArea

            NavigationController {
                id: contentStack

                anchors.fill: parent
            }
        }
    }
    NavigationController {
        id: fullScreenStack

        anchors.fill: parent
    }
}
