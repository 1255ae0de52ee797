import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Kelvo.Controls
import Kelvo.Framework

// The keypad of a passcode: a lock, what to do, four dots that fill as digits come, and big round keys laid out as
// on a phone, letters and all, with Cancel and Delete beside the 0.
PasscodeScreenBase {
    id: screen

    readonly property real keySize: Math.min(Theme.keySize,
                                             (width - 2 * Theme.margin - 2 * Theme.spaceLarge) / 3)
    readonly property real keyGapX: Theme.spaceLarge
    readonly property real keyGapY: Theme.space
    readonly property real padPadding: Theme.margin
    // On a wide screen the keypad is a card of its own just under the texts, the two together in the middle; on a
    // narrow one it is a sheet along the bottom edge.
    readonly property bool floating: width >= Theme.pageWidth
    readonly property real groupTop: Math.max(0, (height - column.height - Theme.spaceLarge - padArea.height) / 2)
    // The room above the keypad as it goes: a sheet slides off the bottom edge, a card fades as it drops, and either
    // way the room has grown to the whole screen by the time the keypad has gone.
    readonly property real roomAbovePad: floating
        ? padArea.y + Math.min(1, pad.y / Math.max(1, pad.height)) * (height - padArea.y)
        : Math.min(height, padArea.y + pad.y)

    back: backdrop
    backFader: backdrop
    passcodeDisplay: display
    passcodeDisplayFader: display
    shaker: shakerColumn
    forgot: forgotButton
    retryBiometric: retryButton
    numpad: pad
    cancelBtn: cancelKey
    deleteKey: backspaceKey
    digitKeys: [key0, key1, key2, key3, key4, key5, key6, key7, key8, key9]
    code: dots
    digitMarks: [mark0.fill, mark1.fill, mark2.fill, mark3.fill]
    info: infoLabel
    state: stateLabel
    extra: extraLabel

    component DigitMark: Item {
        readonly property alias fill: dot

        implicitWidth: Theme.iconSize
        implicitHeight: implicitWidth

        Box {
            anchors.fill: parent
            radius: width / 2
            color: Theme.field
            border.width: Theme.borderWidth
            border.color: Theme.buttonSelected
        }
        Box {
            id: dot

            anchors.fill: parent
            radius: width / 2
            color: Theme.buttonNormal
        }
    }

    component RoundKey: ButtonBase {
        id: key

        property color face: Theme.tint
        property color pressedFace: Theme.tintPressed

        width: screen.keySize
        height: screen.keySize
        Accessible.role: Accessible.Button
        Accessible.name: text

        // Drawn as one round outline: a rectangle's round corners are painted as separate pieces, and where the keys
        // fall between pixels those part by a hairline across the key's middle.
        Shape {
            anchors.fill: parent
            antialiasing: true

            ShapePath {
                id: face

                readonly property real ring: key.keyboardFocus ? Theme.borderWidth : 0

                fillColor: key.pressed ? key.pressedFace : key.face
                strokeColor: ring > 0 ? Theme.sun : Theme.clear
                strokeWidth: ring > 0 ? ring : -1

                PathAngleArc {
                    centerX: key.width / 2
                    centerY: key.height / 2
                    radiusX: (key.width - face.ring) / 2
                    radiusY: radiusX
                    startAngle: 0
                    sweepAngle: 360
                }
            }
        }
    }

    component DigitKey: RoundKey {
        id: digitKey

        property int digit: 0
        property string letters: ""

        text: digit.toString()

        Column {
            anchors.centerIn: parent

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: digitKey.text
                size: Theme.titleSize
                bold: true
                color: Theme.textNormal
                Accessible.ignored: true
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: digitKey.letters
                size: Theme.smallSize
                bold: true
                color: Theme.textMuted
                visible: digitKey.letters !== ""
                Accessible.ignored: true
            }
        }
    }

    Scrim {
        id: backdrop

        color: Theme.background
    }
    Item {
        id: display

        anchors.fill: parent
        // Over the keypad, so that the outcome's card stands in front of it while it goes.
        z: 1

        Item {
            id: shakerColumn

            width: parent.width
            height: parent.height

            // The outcome stands on a card rather than as a lone picture and line on the bare ground. It keeps to
            // the middle of the room the keypad leaves, so that it glides down as the keypad drops away and never
            // stands over its keys, and ends in the middle of the screen.
            CardBackground {
                objectName: "outcomeCard"
                anchors.fill: column
                anchors.margins: -Theme.margin
                visible: screen.outcome !== 0
            }
            // Each line keeps its own space above it, so that a line with nothing to say, such as an empty state or
            // the row of hidden buttons under an outcome, takes no room and the card ends with the last words.
            ColumnLayout {
                id: column

                anchors.horizontalCenter: parent.horizontalCenter
                y: screen.outcome !== 0 ? (screen.roomAbovePad - height) / 2
                 : screen.floating ? screen.groupTop : (padArea.y - height) / 2
                // The outcome's card reaches a margin past the words, and keeps a margin of ground to either side.
                width: Math.min(parent.width - (screen.outcome !== 0 ? 4 : 2) * Theme.margin, Theme.dialogWidth)
                spacing: 0

                IconDisc {
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: Theme.rowHeight
                    glyph: screen.outcome === 1 ? "lock_open" : "lock"
                    color: screen.outcome === 1 ? Theme.leaf : screen.outcome === 2 ? Theme.dangerTint : Theme.sunTint
                    iconColor: screen.outcome === 1 ? Theme.textOnDark
                             : screen.outcome === 2 ? Theme.danger : Theme.textNormal
                }
                Heading {
                    id: infoLabel

                    Layout.topMargin: Theme.space
                    markup: true
                    centered: true
                }
                Paragraph {
                    id: extraLabel

                    Layout.topMargin: Theme.space
                    markup: true
                    centered: true
                    color: Theme.textMuted
                }
                Row {
                    id: dots

                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: Theme.spaceLarge
                    Layout.bottomMargin: Theme.spaceSmall
                    spacing: Theme.margin

                    DigitMark { id: mark0 }
                    DigitMark { id: mark1 }
                    DigitMark { id: mark2 }
                    DigitMark { id: mark3 }
                }
                Paragraph {
                    id: stateLabel

                    Layout.topMargin: text !== "" ? Theme.space : 0
                    Layout.preferredHeight: text !== "" ? -1 : 0
                    markup: true
                    centered: true
                    color: Theme.textMuted
                }
                RowLayout {
                    readonly property bool showing: retryButton.visible || forgotButton.visible

                    Layout.topMargin: showing ? Theme.space : 0
                    Layout.preferredHeight: showing ? -1 : 0
                    Layout.alignment: Qt.AlignHCenter
                    Layout.fillWidth: false
                    Layout.maximumWidth: parent.width
                    spacing: Theme.spaceSmall

                    Button {
                        id: retryButton

                        Layout.fillWidth: true
                        Layout.maximumWidth: implicitWidth
                        kind: Button.Secondary
                        glyph: "fingerprint"
                    }
                    Button {
                        id: forgotButton

                        Layout.fillWidth: true
                        Layout.maximumWidth: implicitWidth
                        kind: Button.Quiet
                    }
                }
            }
        }
    }
    Item {
        id: padArea

        anchors.horizontalCenter: parent.horizontalCenter
        y: screen.floating ? screen.groupTop + column.height + Theme.spaceLarge : parent.height - height
        width: Math.min(parent.width, 3 * screen.keySize + 2 * screen.keyGapX + 2 * screen.padPadding + 2 * Theme.margin)
        height: 4 * screen.keySize + 3 * screen.keyGapY + 2 * screen.padPadding + (screen.floating ? 0 : Theme.margin)

        Item {
            id: pad

            width: parent.width
            height: parent.height
            // A card in the middle of the screen would still show where a sheet has gone off the edge: it fades
            // as it goes down.
            opacity: screen.floating ? Math.max(0, 1 - y / height) : 1

            CardBackground {
                width: parent.width
                // As a sheet it runs past the bottom edge, so only its top corners show.
                height: screen.floating ? parent.height : parent.height + Theme.radius * 2
                radius: Theme.radius
            }
            Grid {
                id: keys

                anchors.horizontalCenter: parent.horizontalCenter
                y: screen.padPadding
                columns: 3
                columnSpacing: screen.keyGapX
                rowSpacing: screen.keyGapY

                DigitKey { id: key1; digit: 1 }
                DigitKey { id: key2; digit: 2; letters: "ABC" }
                DigitKey { id: key3; digit: 3; letters: "DEF" }
                DigitKey { id: key4; digit: 4; letters: "GHI" }
                DigitKey { id: key5; digit: 5; letters: "JKL" }
                DigitKey { id: key6; digit: 6; letters: "MNO" }
                DigitKey { id: key7; digit: 7; letters: "PQRS" }
                DigitKey { id: key8; digit: 8; letters: "TUV" }
                DigitKey { id: key9; digit: 9; letters: "WXYZ" }
                RoundKey {
                    id: cancelKey

                    face: Theme.clear

                    Label {
                        anchors.centerIn: parent
                        width: parent.width - Theme.spaceSmall
                        text: cancelKey.text
                        size: Theme.bodySize
                        bold: true
                        centered: true
                        shrink: true
                        color: Theme.buttonPressed
                        Accessible.ignored: true
                    }
                }
                DigitKey { id: key0; digit: 0 }
                RoundKey {
                    id: backspaceKey

                    face: Theme.clear
                    textKey: "PASSCODE_SCREEN_DELETE"

                    Icon {
                        anchors.centerIn: parent
                        text: "backspace"
                        size: Theme.iconSize
                        color: Theme.buttonPressed
                    }
                }
            }
        }
    }
}
