/*
 * Photographs the settings tab and the screens reached from it. Each SettingsTour starts an app,
 * unlocks it and settles on the tab, so a test begins from the same place. Open then puts a screen
 * on the main panel and settles again before the picture.
 */
#include "core/profile_manager.h"
#include "platform/text_table.h"
#include "screens/framework/screen_manager.h"
#include "screens/settings/account_settings_screen.h"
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
  // Most screens come in from the right; account and device settings pass Below instead.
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
  // Down to the end of the page, as far as the wheel goes.
  QQuickItem* screen = tour.app.screens->MainNavigationPanel->CurrentPanel();
  // The parts inside the screen are scrolled first, then the wheel turns over its middle by far
  // more than one notch to reach the end of the page.
  tour.app.finger.ScrollThroughParts(screen);
  tour.app.finger.Wheel(Finger::Middle(screen), -100);
  tour.app.Settle();
  Save(tour.app.finger, "AccountSettingsSecurity");
}

TEST_P(Tour, AccountSettingsWeekday) {
  SettingsTour tour(GetParam());
  tour.Open(PanelScreens::AccountSettings, ShowType::Below);
  const std::vector<AccountSettingsScreen*> screens = tour.app.finger.All<AccountSettingsScreen>();
  // Exactly one screen must be found: with none, front() would be invalid, and with two, the tap
  // could land on the wrong one.
  ASSERT_EQ(screens.size(), 1U);
  tour.app.finger.Tap(screens.front()->Weekly);
  tour.app.Settle();
  Save(tour.app.finger, "AccountSettingsWeekday");
}

// The screens that need nothing but opening, each as the settings open it.
TEST_P(Tour, SettingsScreens) {
  const std::tuple<const char*, PanelScreens, ShowType> stops[] = {
      {"CurrencyPicker", PanelScreens::CurrencyPicker, ShowType::Right},
      {"ChangePassword", PanelScreens::ChangePassword, ShowType::Right},
      {"DeviceSettings", PanelScreens::DeviceSettins, ShowType::Below},
      {"LanguagePicker", PanelScreens::LanguagePicker, ShowType::Right},
      {"Visibility", PanelScreens::Visibility, ShowType::Right},
  };
  // A new app per stop keeps one screen from lying under the next, and a failed picture doesn't
  // stop the later ones.
  for (const auto& [name, type, show] : stops) {
    SettingsTour tour(GetParam());
    tour.Open(type, show);
    Save(tour.app.finger, name);
  }
}

TEST_P(Tour, TimeZonePicker) {
  SettingsTour tour(GetParam());
  tour.Open(PanelScreens::TimeZonePicker);
  // The picker opens with a warning over it, so it takes two pictures: one with the warning, and
  // one after OK has closed it.
  Save(tour.app.finger, "TimeZonePickerWarning");
  tour.app.finger.Tap(Tr("ALERT_SCREEN_OK"));
  tour.app.Settle();
  Save(tour.app.finger, "TimeZonePicker");
}

TEST_P(Tour, AdminControls) {
  SettingsTour tour(GetParam());
  tour.app.screens->ShowAdminControlsScreen();
  tour.app.Settle();
  Save(tour.app.finger, "AdminControls");
}

}  // namespace
}  // namespace kelvo
