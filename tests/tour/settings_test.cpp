#include "core/profile_manager.h"
#include "platform/text_table.h"
#include "screens/framework/screen_manager.h"
#include "support/running_app.h"
#include "tour/tour.h"

namespace kelvo {
namespace {

// The sample family signed in on this kind of device with the lock open, on the settings tab.
struct SettingsTour {
  explicit SettingsTour(DeviceKind kind) : app(LocalService::Content::Sample, Options{.device = kind}) {
    app.Start();
    ProfileManager::Instance().Unlock(QString("1234"));
    app.screens->ShowTabScreen(PanelScreens::Settings);
    app.Settle();
  }
  void Open(PanelScreens type, ShowType how = ShowType::Right) {
    app.screens->ShowScreenOnMainPanel(type, how, true);
    app.Settle();
  }

  RunningApp app;
};

TEST_P(Tour, Settings) {
  SettingsTour tour(GetParam());
  Save(tour.app.finger, "Settings");
}

TEST_P(Tour, AccountSettings) {
  SettingsTour tour(GetParam());
  tour.Open(PanelScreens::AccountSettings, ShowType::Below);
  Save(tour.app.finger, "AccountSettings");
}

TEST_P(Tour, AccountSettingsSecurity) {
  SettingsTour tour(GetParam());
  tour.Open(PanelScreens::AccountSettings, ShowType::Below);
  tour.app.finger.ScrollTo(tour.app.finger.Find(Tr("ACCOUNT_SETTINGS_SCREEN_DELETE_ACCOUNT")));
  tour.app.Settle();
  Save(tour.app.finger, "AccountSettingsSecurity");
}

TEST_P(Tour, AccountSettingsWeekday) {
  SettingsTour tour(GetParam());
  tour.Open(PanelScreens::AccountSettings, ShowType::Below);
  tour.app.finger.Tap(Tr("ACCOUNT_SETTINGS_SCREEN_WEEKLY") + " - on Saturday");
  tour.app.Settle();
  Save(tour.app.finger, "AccountSettingsWeekday");
}

TEST_P(Tour, CurrencyPicker) {
  SettingsTour tour(GetParam());
  tour.Open(PanelScreens::CurrencyPicker);
  Save(tour.app.finger, "CurrencyPicker");
}

TEST_P(Tour, TimeZonePicker) {
  SettingsTour tour(GetParam());
  tour.Open(PanelScreens::TimeZonePicker);
  Save(tour.app.finger, "TimeZonePickerWarning");
  tour.app.finger.Tap(Tr("ALERT_SCREEN_OK"));
  tour.app.Settle();
  Save(tour.app.finger, "TimeZonePicker");
}

TEST_P(Tour, ChangePassword) {
  SettingsTour tour(GetParam());
  tour.Open(PanelScreens::ChangePassword);
  Save(tour.app.finger, "ChangePassword");
}

TEST_P(Tour, DeviceSettings) {
  SettingsTour tour(GetParam());
  tour.Open(PanelScreens::DeviceSettins, ShowType::Below);
  Save(tour.app.finger, "DeviceSettings");
}

TEST_P(Tour, LanguagePicker) {
  SettingsTour tour(GetParam());
  tour.Open(PanelScreens::LanguagePicker);
  Save(tour.app.finger, "LanguagePicker");
}

TEST_P(Tour, Visibility) {
  SettingsTour tour(GetParam());
  tour.Open(PanelScreens::Visibility);
  Save(tour.app.finger, "Visibility");
}

TEST_P(Tour, AdminControls) {
  SettingsTour tour(GetParam());
  tour.app.screens->ShowAdminControlsScreen();
  tour.app.Settle();
  Save(tour.app.finger, "AdminControls");
}

}  // namespace
}  // namespace kelvo
