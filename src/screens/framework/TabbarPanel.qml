import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Framework

// The three tabs at the foot of the main stack. The bar slides in and out at the bottom edge.
TabbarPanelBase {
    id: bar

    edgeSlider: slider
    allowances: childrenTab
    settings: settingsTab
    feedback: feedbackTab
    implicitHeight: slider.implicitHeight
    Layout.fillWidth: true
    Layout.preferredHeight: implicitHeight
    z: 1

    EdgeSlider {
        id: slider

        width: parent.width
        edge: EdgeSlider.Bottom
        slider: face

        Rectangle {
            id: face

            height: Theme.barHeight + Theme.spaceLarge
            color: Theme.backgroundLight

            Rectangle {
                width: parent.width
                height: Theme.lineWidth
                color: Theme.line
            }
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.spaceSmall
                anchors.rightMargin: Theme.spaceSmall
                anchors.topMargin: Theme.spaceTiny
                anchors.bottomMargin: Theme.spaceTiny
                spacing: 0

                AllowanceSelectableButton {
                    id: childrenTab

                    glyph: "people"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                }
                SelectableButton {
                    id: settingsTab

                    glyph: "settings"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                }
                SelectableButton {
                    id: feedbackTab

                    glyph: "feedback"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                }
            }
        }
    }
}
