/*
 * Checks how settings are stored, announced, carried over and reset. Tests write through
 * LocalDataKeeper and look at the preferences underneath, or plant raw values there and read them
 * through the keeper. Passwords are the exception: they belong in the credentials store, so some
 * tests search the preferences file for them.
 */
#include "core/core_fixture.h"
#include "platform/preferences.h"
#include "support/environment.h"

namespace kelvo {
namespace {

class SettingsStore : public CoreTest {
 protected:
  Preferences& Store() { return *device.preferences; }

  // Flushes first, so that the text read back includes the latest writes.
  QByteArray FileOnDisk() {
    Store().Flush();
    return ReadFile(device.options.dataDir + "/preferences.json");
  }
};

TEST_F(SettingsStore, AnnouncesEveryWriteByItsKeyAndReadsOnlyOneAsSet) {
  QObject::connect(&Settings(), &LocalDataKeeper::SettingChangedEvent, [this](const QString& key) { events << key; });
  Settings().SetVisibilityChild(7, false);
  Settings().SetIsShowRobotEnabled(true);
  Settings().SetPassword("secret");
  EXPECT_EQ(Events(), "visibility_7, show_robot_enabled, password");
  EXPECT_FALSE(Settings().IsVisibilityChild(7));
  EXPECT_TRUE(Settings().IsVisibilityChild(8));

  // Child 8 was never written and reads as visible. For the robot setting a stored 2 is not 1 and
  // therefore reads as off.
  Store().SetInt("show_robot_enabled", 2);
  EXPECT_FALSE(Settings().IsShowRobotEnabled());
}

// Asking for the credentials is what sets off the move. The name goes from "username" to "login",
// the password goes to the credentials store, and the old entries are cleared.
TEST_F(SettingsStore, MovesOverTheLoginAndPasswordOfAnEarlierVersion) {
  Store().SetString("username", "pat@example.com");
  Store().SetString("password", "old-secret");

  EXPECT_TRUE(Settings().HasCredentials());
  EXPECT_EQ(Store().GetString("login"), "pat@example.com");
  EXPECT_EQ(Store().GetString("username"), "");
  EXPECT_EQ(device.credentials->Password(), "old-secret");
  EXPECT_FALSE(FileOnDisk().contains("old-secret"));
}

TEST_F(SettingsStore, ANewPasswordReplacesOneLeftInTheFileAndNeverGoesThere) {
  Store().SetString("password", "old-secret");
  Settings().SetPassword("new-secret");
  EXPECT_EQ(Settings().Password(), "new-secret");
  // The shorter word matches both the old and the new password.
  EXPECT_FALSE(FileOnDisk().contains("secret"));
}

// Names that differ only in case count as the same, so the first round reports nothing. The second
// differs, and reading the login twice still sends one request. The newer "login" entry wins both
// times.
TEST_F(SettingsStore, ReportsTwoDifferentStoredNamesOnce) {
  Settings().SetLogin("pat@example.com");
  for (const char* oldName : {"PAT@example.com", "sam@example.com"}) {
    Store().SetString("username", oldName);
    EXPECT_EQ(Settings().Login(), "pat@example.com");
    Settings().Login();
  }
  Settle();
  ASSERT_EQ(server.RequestsTo("/sendforgottenusername").size(), 1);
  EXPECT_TRUE(server.requests[0].Summary().contains("sam@example.com"));
}

// A received number somewhat behind the seen one, 1,000,000 against 2,000,000, leaves the marker
// alone, but a drop to 5 resets it to -1. The one call gives two signals, which are counted from
// here on because the connection is made after the earlier writes.
TEST_F(SettingsStore, ForgetsTheSeenMarkerWhenTheServiceStartsCountingAgain) {
  Settings().SetLastNotificationSeen(2'000'000);
  Settings().SetLastNotificationReceived(1'000'000);
  EXPECT_EQ(Settings().LastNotificationSeen(), 2'000'000);

  QObject::connect(&Settings(), &LocalDataKeeper::LastNotificationChanged, [this] { events << "marker"; });
  Settings().SetLastNotificationReceived(5);
  EXPECT_EQ(Settings().LastNotificationSeen(), -1);
  EXPECT_EQ(Events(), "marker, marker");
}

// "de" and "DE" are the same language, so Hans stays although the code is stored as newly written.
// A real change picks a voice for the language, such as Takumi for JA.
TEST_F(SettingsStore, ANewLanguageStartsWithItsOwnVoice) {
  Settings().SetSelectedLanguageCode("de");
  Settings().SetSelectedVoiceID("Hans");
  Settings().SetSelectedLanguageCode("DE");
  EXPECT_EQ(Settings().SelectedLanguageCode(), "DE");
  EXPECT_EQ(Settings().SelectedVoiceID(), "Hans");

  for (const auto& [language, voice] : {std::pair{"FR", "Léa"}, {"JA", "Takumi"}, {"NL", "Kevin"}}) {
    Settings().SetSelectedLanguageCode(language);
    EXPECT_EQ(Settings().SelectedVoiceID(), voice);
  }
}

// The entries x and the blank one are dropped, and 5 is put in its numeric place between 3 and 7.
TEST_F(SettingsStore, SkipsWhatIsNoNumberAmongTheSilencedAlerts) {
  Store().SetString("dont_show_again", "3,x,,7");
  Settings().SetDontShowKey(5);
  EXPECT_EQ(Store().GetString("dont_show_again"), "3,5,7");
}

// Three things must hold together for hiding: the setting is on, the passcode is in use and the
// profile is locked. Each later step takes away one of the last two, and the controls show again.
TEST_F(SettingsStore, HidesParentalControlsOnlyBehindAClosedLockThatIsInUse) {
  SignIn();
  EXPECT_TRUE(Settings().ShowParentalControls());
  Settings().SetIsHideParentalControls(true);
  EXPECT_FALSE(Settings().ShowParentalControls());
  Settings().SetIsPasscodeEnable(false);
  EXPECT_TRUE(Settings().ShowParentalControls());
  Settings().SetIsPasscodeEnable(true);
  Profiles().Unlock("1234");
  EXPECT_TRUE(Settings().ShowParentalControls());
}

// The keys passed in decide whose visibility is forgotten: child 1 is visible again, while child 9
// is not in the list and stays hidden. The passcode setting returns to on, whereas sound effects,
// the install id and the mark of an earlier login belong to the device and survive.
TEST_F(SettingsStore, ASignOutForgetsTheFamilyAndKeepsTheDevice) {
  SignIn();
  const QString installId = Settings().AppInstallUUID();
  Settings().SetIsPasscodeEnable(false);
  Settings().SetIsSoundEffectsEnable(false);
  Settings().SetVisibilityChild(1, false);
  Settings().SetVisibilityChild(9, false);
  Settings().SetReminderOptions({});

  Settings().ResetForLogout({1, 2});
  EXPECT_EQ(Settings().Login(), "");
  EXPECT_EQ(Settings().Password(), "");
  EXPECT_TRUE(Settings().IsPasscodeEnable());
  EXPECT_TRUE(Settings().IsVisibilityChild(1));
  EXPECT_EQ(Settings().ReminderOptions().notifications.size(), 10);
  EXPECT_FALSE(Settings().IsVisibilityChild(9));
  EXPECT_FALSE(Settings().IsSoundEffectsEnable());
  EXPECT_TRUE(Settings().HasEverLoggedIn());
  EXPECT_EQ(Settings().AppInstallUUID(), installId);
}

}  // namespace
}  // namespace kelvo
