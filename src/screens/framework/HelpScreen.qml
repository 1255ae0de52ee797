import QtQuick
import Kelvo.Controls
import Kelvo.Framework

// The help overlay: the screen dimmed, one bubble of text at a time with an arrow at what it explains, and a close
// button in the corner. A tap anywhere moves on.
HelpScreenBase {
    id: screen

    fader: fade
    helpArrow: arrow
    helpText: words
    helpTextFader: bubble
    helpTextFitter: fitter
    closeButton: close
    Component.onCompleted: {
        scrim.Tapped.connect(screen.OnNextTapped)
        bubble.Tapped.connect(screen.OnNextTapped)
        close.Clicked.connect(screen.OnCloseTapped)
    }

    Item {
        id: fade

        anchors.fill: parent

        InputBlocker {
            id: scrim

            anchors.fill: parent
        }
        // The dimming; the copy of the control that is being explained lies over it.
        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
        }
        Icon {
            id: arrow

            size: screen.arrowSize
            text: "arrow_upward"
            color: Theme.sun
        }
        InputBlocker {
            id: bubble

            width: fitter.width + 2 * Theme.space
            height: fitter.height + 2 * Theme.space

            Box {
                anchors.fill: parent
                radius: Theme.radius
                color: Theme.backgroundLight
                border.width: Theme.borderWidth
                border.color: Theme.sun
            }
            Item {
                id: fitter

                x: Theme.space
                y: Theme.space
                width: Math.min(words.implicitWidth, screen.horizontalMaxSize - 2 * Theme.space)
                height: words.implicitHeight

                Label {
                    id: words

                    width: parent.width
                    wrap: true
                    markup: true
                    centered: true

                    // A press beside the links goes on to the bubble, which moves on.
                    RichTextHyperlinks {
                        onOnLinkClicked: (label, link) => screen.OnClickHyperlink(label, link)
                        onOnNonLinkClicked: (label) => screen.OnNonClickHyperlink(label)
                    }
                }
            }
        }
        IconButton {
            id: close

            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: Theme.margin
            glyph: "close"
            color: Theme.textOnDark
            pressedFill: Theme.scrim
            textKey: "HELP_SCREEN_CLOSE"
        }
    }
}
