/*
 * Checks what belongs to the device and not to the family: its switches, the children it shows,
 * its language, the passcode in front of the settings, signing out and the staff controls. The
 * tests tap through a running app and then read the LocalDataKeeper store that the screens write
 * to. One fixture type takes a data folder, so that a second app can be started on what the first
 * one left; the others begin with the settings already open. Tests about the way in start an app
 * of their own.
 */
#include <QTemporaryDir>

#include "core/allowances_manager.h"
#include "core/local_data_keeper.h"
#include "model/locale.h"
#include "screens/children/allowances_screen.h"
#include "screens/settings/admin_controls_screen.h"
#include "screens/settings/device_settings_screen.h"
#include "screens/settings/language_picker_screen.h"
#include "screens/settings/settings_screen.h"
#include "screens/settings/visibility_screen.h"
#include "service/auth_manager.h"
#include "settings_fixture.h"

namespace kelvo {
namespace {

using testing::Contains;
using testing::Not;

// Asks for the instance at each use, so the tests hold no reference to it across a restart.
LocalDataKeeper& Store() { return LocalDataKeeper::Instance(); }

// This device's settings on a device whose data stay in a folder, so that it can start again.
struct DeviceSettings : SettingsTab {
  // Used as a local object and not as a test fixture, because the restart test needs two of them
  // one after the other. Its users check the screen pointer themselves.
  explicit DeviceSettings(const QString& folder) : SettingsTab(Options{.dataDir = folder}) {
    Tap(Tr("SETTINGS_SCREEN_DEVICE_SETTINGS"));
    app.Settle();
    screen = Main<DeviceSettingsScreen>();
  }

  DeviceSettingsScreen* screen = nullptr;
};

TEST(DeviceSettingsRestart, EachSwitchIsStoredAtOnceAndStillSetAfterARestart) {
  // Declared before both apps, so the folder outlives them and is removed after the second has
  // closed.
  QTemporaryDir folder;
  using Switch = Toggle* DeviceSettingsScreen::*;
  // Each with what a fresh device shows.
  const std::pair<Switch, bool> switches[] = {
      {&DeviceSettingsScreen::TipsEnabler, true},           {&DeviceSettingsScreen::SocialEnabler, true},
      {&DeviceSettingsScreen::PunishEnabler, true},         {&DeviceSettingsScreen::NextChoreEnabler, true},
      {&DeviceSettingsScreen::RobotEnabler, true},          {&DeviceSettingsScreen::ChoreBackgroundEnabler, true},
      {&DeviceSettingsScreen::EnableAndroidNavBar, true},   {&DeviceSettingsScreen::SoundEffectsEnabler, true},
      {&DeviceSettingsScreen::BiometricIDEnabler, false},   {&DeviceSettingsScreen::DontFlashLockEnabler, false},
      {&DeviceSettingsScreen::DontFlashBellEnabler, false}, {&DeviceSettingsScreen::HideParentalControls, false},
  };
  {
    // The inner block ends the first app before the second one starts on the same folder.
    DeviceSettings device(folder.path());
    ASSERT_TRUE(device.screen);
    // The table holds pointers to members, not to controls, so the same rows work for this screen
    // and for the new one after the restart.
    for (const auto& [control, fresh] : switches) EXPECT_EQ((device.screen->*control)->IsOn(), fresh);
    // A date is stored first, so that the empty date further down shows that turning the tips off
    // clears it.
    Store().SetTipOfDayLastShownDate("2026-12-01");
    int changes = 0;
    QObject::connect(&Store(), &LocalDataKeeper::SettingChangedEvent, [&changes] { ++changes; });
    int lockNews = 0;
    QObject::connect(&ProfileManager::Instance(), &ProfileManager::LockStateChanged, [&lockNews] { ++lockNews; });
    for (const auto& [control, fresh] : switches) device.Tap(device.screen->*control);
    // Twelve switches are tapped, so at least twelve changes must be signalled. A tap may store
    // more than one value, hence no exact count.
    EXPECT_GE(changes, 12) << "each written at once";
    EXPECT_GE(lockNews, 1) << "hiding the parents' buttons redraws them at once";
    EXPECT_FALSE(Store().IsTipOfDayEnable());
    EXPECT_EQ(Store().TipOfDayLastShownDate(), "");
    EXPECT_TRUE(Store().IsHideParentalControls());

    // The passcode switch is offered on every device and says what it did.
    device.Tap(device.screen->PasscodeEnabler);
    EXPECT_FALSE(Store().IsPasscodeEnable());
    EXPECT_TRUE(device.Shows(Tr("ACCOUNT_SETTINGS_SCREEN_PASSCODE_OFF_INFO")));
    device.Tap(Tr("ALERT_SCREEN_OK"));
  }
  DeviceSettings again(folder.path());
  ASSERT_TRUE(again.screen);
  // Each switch was tapped once, so it must now show the opposite of its fresh state.
  for (const auto& [control, fresh] : switches) EXPECT_NE((again.screen->*control)->IsOn(), fresh);
  // The passcode switch is not in the table; it was tapped off separately above.
  EXPECT_FALSE(again.screen->PasscodeEnabler->IsOn());
}

struct DeviceScreens : SettingsTest {
  DeviceScreens() {
    Tap(Tr("SETTINGS_SCREEN_DEVICE_SETTINGS"));
    app.Settle();
    device = Main<DeviceSettingsScreen>();
  }
  // A fatal failure here keeps the body from running with a null device.
  void SetUp() override { ASSERT_TRUE(device); }

  DeviceSettingsScreen* device = nullptr;
};

TEST_F(DeviceScreens, AfterTheLockClosesASwitchWaitsForThePasscode) {
  Lock();
  Tap(device->RobotEnabler);
  EXPECT_EQ(app.Top(), PanelScreens::PasscodeEntry);
  Tap(Tr("COMMON_CANCEL"));
  app.Settle();
  EXPECT_TRUE(Store().IsShowRobotEnabled());
  // The tap must not leave the switch showing a state that was never stored.
  EXPECT_TRUE(device->RobotEnabler->IsOn()) << "drawn again from the store";
  Tap(device->RobotEnabler);
  // The right passcode carries out the tap that was waiting; the switch isn't tapped a second
  // time.
  EnterPasscode();
  EXPECT_FALSE(Store().IsShowRobotEnabled());
}

TEST_F(DeviceScreens, TheChildrenShownAreChosenTogetherAndStoredOnSave) {
  Tap(device->Visibility);
  app.Settle();
  auto* screen = Main<VisibilityScreen>();
  ASSERT_TRUE(screen);
  const std::vector<VisibilityItem*> rows = screen->ChildRows();
  // These are the children alone; the row for all of them is reached through AllRow.
  ASSERT_EQ(rows.size(), 3U);
  EXPECT_TRUE(screen->AllRow()->IsOn()) << "a child without a stored choice shows";
  const int leo = app.service.ChildKey("Leo");
  VisibilityItem* leoRow = *std::ranges::find_if(rows, [leo](auto* row) { return row->AllowancePk() == leo; });
  Tap(leoRow->visibleToggle);
  // The row for all is on only while every child is, so one child switched off turns it off as
  // well.
  EXPECT_FALSE(screen->AllRow()->IsOn());
  EXPECT_TRUE(Store().IsVisibilityChild(leo)) << "nothing is stored before Save";
  // Tapping the row for all switches every child on, Leo included. He is then switched off again,
  // so that Save has a change to store.
  Tap(screen->AllRow()->visibleToggle);
  EXPECT_TRUE(leoRow->IsOn());
  Tap(leoRow->visibleToggle);
  Tap(screen->SaveButton);
  app.Settle();
  EXPECT_FALSE(Store().IsVisibilityChild(leo));
  EXPECT_EQ(Main<DeviceSettingsScreen>(), device);

  app.screens->ShowTabScreen(PanelScreens::Allowances);
  app.Settle();
  // Maya is looked for too, because an empty list would also be without Leo.
  EXPECT_THAT(app.finger.Texts(), Contains("Maya"));
  EXPECT_THAT(app.finger.Texts(), Not(Contains("Leo"))) << "the home list follows at once";
}

TEST_F(DeviceScreens, TheLanguageIsFollowedAtOnceAndToldToTheService) {
  Tap(device->LanguageButton);
  app.Settle();
  auto* screen = Main<LanguagePickerScreen>();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->UserInteraceLanguage->Value(), 0) << "the phone's language";
  const int languages = screen->UserInteraceLanguage->OptionCount();
  ASSERT_GE(languages, 2);
  Store().SetSelectedVoiceID("Joanna");
  // The app may have registered the device before this point, so only requests beyond this number
  // count.
  const size_t registrations = app.service.Requests("/adddevicetoken").size();
  int retold = 0;
  QObject::connect(app.screens, &ScreenManager::LanguageChangedEvent, [&retold] { ++retold; });

  // Option 0 is the phone's language, so the available languages start at option 1, which is the
  // first entry of GetAvailableLanguages.
  screen->UserInteraceLanguage->SetValue(1);
  app.Settle();
  EXPECT_EQ(Store().SelectedLanguageCode(), Locale::GetAvailableLanguages().front());
  EXPECT_GE(retold, 1) << "every screen sets its texts again";
  // Must hold before the next line, as back() is the new registration only if the list has grown.
  ASSERT_GT(app.service.Requests("/adddevicetoken").size(), registrations);
  EXPECT_EQ(app.service.Requests("/adddevicetoken").back().at("language"), Locale::GetCurrentLanguage());

  screen->UserInteraceLanguage->SetValue(0);
  app.Settle();
  // The choice of the phone's language is stored as an empty code, not as the code of the language
  // in use. The button still names the language that results from it.
  EXPECT_EQ(Store().SelectedLanguageCode(), "") << "the phone's language again";
  EXPECT_EQ(device->LanguageButton->Text(),
            Tr("SELECT_LANGUAGE_LABEL", Locale::GetLanguageName(Locale::GetCurrentLanguage())));
}

TEST(SettingsTab, OpensFromTheTabBarBehindTheParentalPasscode) {
  RunningApp app;
  app.Start();
  app.finger.Tap(Tr("BOTTOM_PANEL_SETTINGS"));
  app.Settle();
  // If the passcode screen weren't on top, the digits would be looked for on some other screen.
  ASSERT_EQ(app.Top(), PanelScreens::PasscodeEntry);
  for (const QChar digit : QString("1234")) {
    app.finger.Tap(QString(digit));
    app.device.Advance(1);
  }
  app.Settle();
  // The passcode screen has gone, so the tab is taken from the main panel that lies beneath it.
  const auto* tab = BaseScreen::FromTransform(app.screens->MainNavigationPanel->CurrentPanel());
  ASSERT_TRUE(tab);
  EXPECT_EQ(tab->ScreenType(), PanelScreens::Settings);
  EXPECT_THAT(app.finger.Texts(), Contains(Tr("SEETINGS_SCREEN_ACCOUNT_SETTINGS")));
}

// The settings screens show no help button, so they build no help entries either: the overlay would only reach them
// from another screen's button and explain controls that screen doesn't hold.
TEST_F(SettingsTest, TheScreensWithoutAHelpButtonHaveNoHelpEntries) {
  for (const PanelScreens type : {PanelScreens::Settings, PanelScreens::AccountSettings, PanelScreens::DeviceSettins,
                                  PanelScreens::Visibility, PanelScreens::LanguagePicker}) {
    SCOPED_TRACE(static_cast<int>(type));
    // The fixture already stands on the settings tab, so only the other screens have to be opened.
    BaseScreen* screen = type == PanelScreens::Settings ? Main<BaseScreen>() : Open<BaseScreen>(type);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->ScreenType(), type);
    EXPECT_FALSE(screen->ShowNavHelp());
    EXPECT_TRUE(screen->GetHelpInfos().empty());
    // Each opened screen is taken down again, so that the next one opens from the tab and they
    // don't pile up.
    if (type != PanelScreens::Settings) {
      app.screens->PopToTabScreen();
      app.Settle();
    }
  }
}

TEST_F(SettingsTest, SigningOutForgetsTheFamilyAndShowsTheSignIn) {
  EXPECT_TRUE(Shows(Tr("SETTINGS_SCREEN_LOGGED_IN_EMAIL", devserver::kSampleLogin)));
  const std::vector<int> children = AllowancesManager::Instance().AllowancePKs();
  // The children are hidden first, since visible is the default and would otherwise prove nothing
  // after the sign-out.
  for (const int key : children) Store().SetVisibilityChild(key, false);
  Tap(Tr("SETTINGS_SCREEN_LOG_OUT"));
  // The first round answers no and must leave the session alone.
  Tap(Tr("ALERT_SCREEN_NO"));
  EXPECT_TRUE(AuthManager::Instance().IsLoggedIn());
  Tap(Tr("SETTINGS_SCREEN_LOG_OUT"));
  Tap(Tr("ALERT_SCREEN_YES"));
  app.Settle();
  EXPECT_EQ(app.Top(), PanelScreens::Login);
  for (const int key : children) EXPECT_TRUE(Store().IsVisibilityChild(key));
}

// The home tab's staff button for a family and for a member of the staff.
TEST(StaffControls, OpenOnlyForStaffAndLookAtAFamilyAsItSeesItself) {
  for (const bool staff : {false, true}) {
    // A new app for each round, so nothing of the family's session is left when the staff member
    // signs in.
    RunningApp app;
    // Has to come before Start, which signs in with the stored login.
    if (staff) Store().SetLogin("staff@example.com");
    app.Start();
    auto* home =
        qobject_cast<AllowancesScreen*>(BaseScreen::FromTransform(app.screens->MainNavigationPanel->CurrentPanel()));
    ASSERT_TRUE(home);
    // The button can be tapped in both rounds; whether the staff screen opens depends on who is
    // signed in.
    app.finger.Tap(home->AdminControls);
    app.Settle();
    if (!staff) {
      EXPECT_NE(app.Top(), PanelScreens::AdminControls) << "a family has no staff controls";
      continue;
    }
    ASSERT_EQ(app.Top(), PanelScreens::AdminControls);
    auto* controls = qobject_cast<AdminControlsScreen*>(
        BaseScreen::FromTransform(app.screens->ScreenNavigationPanel->CurrentPanel()));
    // The screen has finished fading in by the time the field is tapped.
    EXPECT_DOUBLE_EQ(controls->Fader->opacity(), 1);
    app.finger.Tap(controls->Impersonate);
    app.finger.Type(devserver::kSampleLogin);
    app.finger.Tap(Tr("ADMIN_CONTROLS_IMPERSONATE"));
    app.Settle();
    EXPECT_NE(app.Top(), PanelScreens::AdminControls);
    // The session is marked as an impersonation while the current profile is already the family's,
    // so the two have to be checked separately.
    EXPECT_TRUE(AuthManager::Instance().IsImpersonating());
    EXPECT_EQ(ProfileManager::Instance().CurrentUser()->email, devserver::kSampleLogin) << "the family's own view";

    // Now the staff button opens for the impersonation; a name that is no address ends it.
    app.finger.Tap(home->AdminControls);
    app.Settle();
    ASSERT_EQ(app.Top(), PanelScreens::AdminControls);
    app.finger.Tap(Tr("ADMIN_CONTROLS_IMPERSONATE"));
    app.Settle();
    EXPECT_FALSE(AuthManager::Instance().IsImpersonating());
    // Ending the impersonation brings the staff member's own profile back instead of leaving the
    // family's in place.
    EXPECT_EQ(ProfileManager::Instance().CurrentUser()->email, "staff@example.com");
  }
}

}  // namespace
}  // namespace kelvo
