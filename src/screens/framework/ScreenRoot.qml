import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Framework

// The three stacks. The main and content panels stand inside the safe area and are placed by the manager, each with
// its top bar, and the main one with the tab bar at its foot; the full-screen stack lies over both.
ScreenManagerBase {
    anchors.fill: parent
    screenNavigationPanel: fullScreenStack
    safeAreaPanel: safeArea
    mainPanel: mainArea
    mainNavigationPanel: mainStack
    mainTopPanel: mainTopBar
    mainTabbarPanel: tabBar
    contentPanel: contentArea
    contentNavigationPanel: contentStack
    contentTopPanel: contentTopBar

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    Item {
        id: safeArea

        Item {
            id: mainArea

            clip: true

            ColumnLayout {
                anchors.fill: parent
                spacing: 0

                TopPanel {
                    id: mainTopBar
                }
                NavigationController {
                    id: mainStack

                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }
                TabbarPanel {
                    id: tabBar
                }
            }
        }
        Item {
            id: contentArea

            ColumnLayout {
                anchors.fill: parent
                spacing: 0

                TopPanel {
                    id: contentTopBar
                }
                NavigationController {
                    id: contentStack

                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }
            }
            // The edge between the two panes; over the main panel on a phone it would only be a stray line.
            Rectangle {
                visible: contentArea.x > mainArea.x
                width: Theme.lineWidth
                height: parent.height
                color: Theme.line
            }
        }
    }
    NavigationController {
        id: fullScreenStack

        anchors.fill: parent
    }
}
