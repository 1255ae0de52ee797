import QtQuick
import Kelvo.Controls

// A Material icon; `text` is its name, such as "check".
LabelBase {
    id: icon

    property int size: Theme.iconSize

    isIcon: true
    implicitWidth: size
    implicitHeight: size
    color: Theme.buttonNormal

    Text {
        anchors.centerIn: parent
        text: icon.text
        textFormat: Text.PlainText
        color: icon.color
        font.family: Theme.iconFont
        font.pixelSize: icon.size
        font.hintingPreference: Font.PreferNoHinting
    }
}
