import QtQuick
import QtQuick.Layouts
import Kelvo.Controls
import Kelvo.Settings

// The family's settings for chores: their photos, their order, and who may tick which days.
AccountSettingsChoresBase {
    chorePhotosTitle: photosSection.titleLabel
    checkNoChorePhotos: noPhotosRow
    checkAllowChorePhotos: allowPhotosRow
    checkRequireChorePhotos: requirePhotosRow
    choreOrderTitle: orderSection.titleLabel
    checkChoresAnyOrder: anyOrderRow
    checkRequiredChoresFirst: requiredFirstRow
    checkHideRewardChoresUntilRequiredDone: hideRewardsRow
    moreChoreOptionsTitle: moreSection.titleLabel
    checkPastChores: pastRow
    checkFutureChores: futureRow
    checkParentUncheckChores: parentUncheckRow
    checkParentCheckChores: parentCheckRow

    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column

        width: parent.width
        spacing: Theme.spaceLarge

        SettingsSection {
            id: photosSection

            RadioRow { id: noPhotosRow; glyph: "no_photography" }
            Divider { Layout.fillWidth: true }
            RadioRow { id: allowPhotosRow; glyph: "photo_camera" }
            Divider { Layout.fillWidth: true }
            RadioRow { id: requirePhotosRow; glyph: "add_a_photo" }
        }
        SettingsSection {
            id: orderSection

            RadioRow { id: anyOrderRow; glyph: "shuffle" }
            Divider { Layout.fillWidth: true }
            RadioRow { id: requiredFirstRow; glyph: "low_priority" }
            Divider { Layout.fillWidth: true }
            RadioRow { id: hideRewardsRow; glyph: "visibility_off" }
        }
        SettingsSection {
            id: moreSection

            SwitchRow { id: pastRow; glyph: "history" }
            Divider { Layout.fillWidth: true }
            SwitchRow { id: futureRow; glyph: "update" }
            Divider { Layout.fillWidth: true }
            SwitchRow { id: parentUncheckRow; glyph: "remove_done" }
            Divider { Layout.fillWidth: true }
            SwitchRow { id: parentCheckRow; glyph: "task_alt" }
        }
    }
}
