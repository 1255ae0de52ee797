import QtQuick
import QtQuick.Layouts
import Kelvo.Controls

// A choice among a few options, each a text, a picture or both. A tap opens the list of them under it.
TQDropDownBase {
    id: dropDown

    // Pictures show round, as avatars do.
    property bool roundPictures: true
    // A caption too long for the box shrinks to fit instead of ending in an ellipsis.
    property alias shrinkCaption: caption.shrink

    captionText: caption
    captionImage: picture
    listTemplate: Component { DropDownList {} }
    itemTemplate: Component { DropDownEntry { roundPicture: dropDown.roundPictures } }
    Layout.fillWidth: true
    implicitWidth: Theme.menuWidth
    implicitHeight: Theme.controlHeight
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.role: Accessible.ComboBox
    Accessible.name: shownText

    DropDownFrame {
        control: dropDown

        Picture {
            id: picture

            Layout.preferredWidth: Theme.iconSizeLarge
            Layout.preferredHeight: Layout.preferredWidth
            radius: dropDown.roundPictures ? width / 2 : Theme.radiusTiny
        }
        Label {
            id: caption

            Layout.fillWidth: true
            color: dropDown.enabled ? Theme.textNormal : Theme.disabledGrey
        }
    }
}
