/*
 * Changes the family's account through taps and typing in a running app, then compares the screen,
 * the device's store and the local service. The fixture opens the account screen, from which the
 * tests open the pickers, the password screen, the keypad and the deletion dialog. A screen that
 * saved closes and uncovers the same account screen, so its pointer stays usable. Steps that send
 * a request or change the screen are followed by app.Settle, because the checks after them depend
 * on the answer.
 */
#include <QRegularExpression>

#include "controls/fields/tq_rich_input_field.h"
#include "core/allowances_manager.h"
#include "core/local_data_keeper.h"
#include "model/profile_locale.h"
#include "screens/settings/account_settings_screen.h"
#include "screens/settings/change_password_screen.h"
#include "screens/settings/currency_picker_screen.h"
#include "screens/settings/settings_common.h"
#include "screens/settings/timezone_picker_screen.h"
#include "service/auth_manager.h"
#include "settings_fixture.h"

namespace kelvo {
namespace {

// The family's settings, from which the pickers and the security buttons are tapped.
struct AccountScreens : SettingsTest {
  // A constructor can't stop a test, so a screen that didn't open only leaves family null. SetUp
  // turns that into a fatal failure, which keeps the test body from using the pointer.
  AccountScreens() {
    Tap(Tr("SEETINGS_SCREEN_ACCOUNT_SETTINGS"));
    app.Settle();
    family = Main<AccountSettingsScreen>();
    if (family) app.finger.ScrollThroughParts(family);
  }
  void SetUp() override { ASSERT_TRUE(family); }

  void Type(TQ_RichInputField* field, const QString& text) {
    app.finger.Tap(field);
    // Selects what the field holds, so that typing replaces it. Without this a second entry would
    // be added to the first.
    app.finger.Key(Qt::Key_A, Qt::ControlModifier);
    app.finger.Type(text);
  }
  QString HeldText(const QString& field) { return Held()[field].toString(); }

  AccountSettingsScreen* family = nullptr;
};

TEST_F(AccountScreens, ACurrencyTappedIsTheFamilysAtOnce) {
  Tap(family->Account->CurrencyButton);
  app.Settle();
  auto* picker = Main<CurrencyPickerScreen>();
  ASSERT_TRUE(picker);
  // Row 0 is the family's own currency and row 1 the one to be chosen, so both must exist.
  ASSERT_GE(picker->Rows().size(), 2U);
  EXPECT_EQ(picker->Rows().front()->key, ProfileLocale::GetCurrencyCode()) << "the family's comes first";
  EXPECT_TRUE(picker->Rows().front()->selected);
  EXPECT_FALSE(picker->Rows().at(1)->selected);

  // Copied before the tap, because the picker closes once the choice is saved.
  const QString code = picker->Rows().at(1)->key;
  auto* row = qobject_cast<CurrencyItem*>(picker->ScrollCurrencies->GetViewItemForIndex(1));
  ASSERT_TRUE(row);
  Tap(row);
  app.Settle();
  EXPECT_EQ(HeldText("currency"), code);
  // The same pointer shows that the account screen was uncovered and not built again.
  EXPECT_EQ(Main<AccountSettingsScreen>(), family) << "the picker closed";
  const ProfileLocale::Currency* chosen = ProfileLocale::GetCurrencyForCode(code);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(family->Account->CurrencyButton->Text(),
            Tr("ACCOUNT_SETTINGS_SCREEN_CURRENCY", chosen->symbol, chosen->plural()));
}

TEST_F(AccountScreens, ACurrencyThatCantBeSavedLeavesThePickerOnTheFamilysOwn) {
  Tap(family->Account->CurrencyButton);
  app.Settle();
  auto* picker = Main<CurrencyPickerScreen>();
  ASSERT_TRUE(picker);
  // The transport tries a request up to three times after an HTTP error, so it takes three
  // failures for the save to fail.
  app.service.FailNext("/setuserdetails", devserver::Fault::HttpError, 3);
  auto* row = qobject_cast<CurrencyItem*>(picker->ScrollCurrencies->GetViewItemForIndex(1));
  Tap(row);
  app.Settle();
  EXPECT_TRUE(Shows(Tr("COMMON_SAVING_CHANGES_FAILED")));
  Tap(Tr("ALERT_SCREEN_OK"));
  EXPECT_EQ(Main<CurrencyPickerScreen>(), picker);
  // The mark goes back from the tapped row to the family's currency, since nothing was saved.
  EXPECT_FALSE(row->Selected->IsOn());
  EXPECT_TRUE(qobject_cast<CurrencyItem*>(picker->ScrollCurrencies->GetViewItemForIndex(0))->Selected->IsOn());
}

TEST(TimezoneRows, LeaveOutWhatCantBeReadAndSortByOffsetOrByName) {
  // Four zones are dropped: an empty offset, one that is no whole number, one that is no number,
  // and an empty name. An offset with a sign and blanks around it is read as 60. The rest sort to
  // -300 first, then the three at 60 by name: Lagos, Berlin, Paris.
  const std::vector<TimeZoneData> zones{
      {"-300", "America/New_York"}, {"60", "Europe/Paris"}, {"", "Nowhere"},           {"60", "Europe/Berlin"},
      {"1.5", "Half/Way"},          {"x", "Broken/Zone"},   {" +60 ", "Africa/Lagos"}, {"-300", ""},
  };
  const auto names = [](const std::vector<std::shared_ptr<TimezoneInfo>>& rows) {
    QStringList list;
    for (const auto& row : rows) list << row->name;
    return list;
  };
  const auto byOffset = MakeTimezoneRows(zones, "Europe/Paris", false);
  EXPECT_EQ(names(byOffset), QStringList({"America/New_York", "Africa/Lagos", "Europe/Berlin", "Europe/Paris"}));
  EXPECT_EQ(byOffset.at(1)->offset_text, " +60 ") << "shown as sent";
  EXPECT_TRUE(byOffset.at(3)->selected);
  // Row 3 is Paris in this order too, but the name in small letters doesn't select it.
  EXPECT_FALSE(MakeTimezoneRows(zones, "europe/paris", false).at(3)->selected) << "the name exactly";
  EXPECT_EQ(names(MakeTimezoneRows(zones, "", true)),
            QStringList({"Africa/Lagos", "America/New_York", "Europe/Berlin", "Europe/Paris"}));
}

TEST_F(AccountScreens, AZoneIsAskedForAtEveryOpeningAndSavedByATap) {
  Tap(family->Account->TimeZoneButton);
  app.Settle();
  EXPECT_TRUE(Shows(Tr("TIMEZONE_PICKER_SCREEN_CHANGE_WARNING_TEXT")));
  Tap(Tr("ALERT_SCREEN_OK"));
  auto* picker = Main<TimeZonePickerScreen>();
  ASSERT_TRUE(picker);
  ASSERT_FALSE(picker->Rows().empty());
  EXPECT_EQ(app.service.Requests("/gettimezones").size(), 1U);

  Tap(picker->ByName);
  EXPECT_TRUE(std::is_sorted(picker->Rows().begin(), picker->Rows().end(),
                             [](const auto& a, const auto& b) { return a->name < b->name; }));
  auto* row = qobject_cast<TimezoneItem*>(picker->ScrollView->GetFirstVisibleItem());
  ASSERT_TRUE(row);
  // Taken before the tap, as the picker and its rows go away after saving.
  const QString zone = row->DataAs<TimezoneInfo>()->name;
  // If the row were the family's present zone, the checks after the tap would pass without any
  // change.
  ASSERT_NE(zone, ProfileManager::Instance().CurrentUser()->timezone);
  Tap(row);
  app.Settle();
  EXPECT_EQ(HeldText("timezone"), zone);
  EXPECT_EQ(family->Account->TimeZoneButton->Text(), Tr("ACCOUNT_SETTINGS_SCREEN_TIMEZONE", zone));
  EXPECT_FALSE(ProfileManager::Instance().TimeZonesDatas()) << "let go of with the picker";

  // Once silenced, the warning stays away.
  LocalDataKeeper::Instance().SetDontShowKey(static_cast<int>(DontShowAgainKey::CHANGE_TIMEZONE_WARNING));
  Tap(family->Account->TimeZoneButton);
  app.Settle();
  EXPECT_FALSE(Shows(Tr("TIMEZONE_PICKER_SCREEN_CHANGE_WARNING_TEXT")));
  // The list was dropped with the first picker, so the second opening has to ask for it again.
  EXPECT_EQ(app.service.Requests("/gettimezones").size(), 2U);
}

TEST_F(AccountScreens, ThePasswordIsCheckedHereChangedOnTheServiceAndKeptForTheNextStart) {
  Tap(family->Account->Password);
  app.Settle();
  auto* screen = Main<ChangePasswordScreen>();
  ASSERT_TRUE(screen);
  EXPECT_TRUE(screen->Password->UseAsteriskChar());
  // One button uncovers both password fields.
  Tap(screen->PasswordHidden);
  EXPECT_FALSE(screen->Password->UseAsteriskChar());
  EXPECT_FALSE(screen->PasswordConfirm->UseAsteriskChar());
  EXPECT_TRUE(screen->PasswordHiddenOffImage->isVisible());

  // The first pair agrees but has only five characters; the second is alike except for upper and
  // lower case. Both fields are emptied after each refusal.
  const struct {
    QString first, second, alert;
  } refusals[] = {
      {"abc12", "abc12", Tr("CHANGE_PASSWORD_SCREEN_LONG_ALERT")},
      {"secret", "SECRET", Tr("CHANGE_PASSWORD_SCREEN_MATCH_ALERT")},
  };
  for (const auto& refusal : refusals) {
    Type(screen->Password, refusal.first);
    Type(screen->PasswordConfirm, refusal.second);
    Tap(screen->Save);
    EXPECT_TRUE(Shows(refusal.alert)) << refusal.first.toStdString();
    EXPECT_EQ(screen->Password->Text(), "");
    EXPECT_EQ(screen->PasswordConfirm->Text(), "");
    Tap(Tr("ALERT_SCREEN_OK"));
  }
  // Both refusals were decided on the device, before any request.
  EXPECT_TRUE(app.service.Requests("/changepassword").empty());

  // Three failures use up all tries of one save; the next save then gets through.
  app.service.FailNext("/changepassword", devserver::Fault::HttpError, 3);
  Type(screen->Password, "better-secret");
  Type(screen->PasswordConfirm, "better-secret");
  Tap(screen->Save);
  app.Settle();
  EXPECT_TRUE(Shows(Tr("ACCOUNT_SETTINGS_SCREEN_CHANGE_PASSWORD_FAILED")));
  Tap(Tr("ALERT_SCREEN_OK"));
  EXPECT_EQ(screen->Password->Text(), "better-secret") << "kept for another try";
  // The stored password changes only after the service has accepted the new one. Otherwise the
  // next start would sign in with a password that the service doesn't know.
  EXPECT_EQ(LocalDataKeeper::Instance().Password(), LocalService::kPassword);

  // Nothing is typed again: the text kept in the fields is what gets saved.
  Tap(screen->Save);
  app.Settle();
  EXPECT_EQ(LocalDataKeeper::Instance().Password(), "better-secret");
  EXPECT_EQ(Main<AccountSettingsScreen>(), family);
  // Asks the service itself. 0 means success, so a missing status is read as -1 and can't pass for
  // one.
  EXPECT_EQ(app.service.Ask("/login", {{"password", "better-secret"}})["status"].toInt(-1), 0);
}

TEST_F(AccountScreens, ANewParentalPasscodeIsSetWithTheKeypad) {
  Tap(family->Account->Passcode);
  app.Settle();
  ASSERT_EQ(app.Top(), PanelScreens::PasscodeEntry);
  // The new passcode is entered twice before it is set.
  EnterPasscode("5678");
  EnterPasscode("5678");
  EXPECT_EQ(HeldText("adminpin"), "5678");
  EXPECT_EQ(ProfileManager::Instance().CurrentUser()->adminpin, "5678");
  EXPECT_TRUE(Shows(Tr("CHANGE_PASSWORD_SCREEN_PASSCODE_SET")));
}

TEST_F(AccountScreens, AFailureThatCameWithoutAnErrorIsToldInGeneralWords) {
  // With a null error there is no message to show, so the general text stands under the title.
  SettingsCommon::ShowFailure(Tr("PASSCODE_SCREEN_CREATE_FAILED"), nullptr);
  app.Settle();
  EXPECT_TRUE(Shows(Tr("PASSCODE_SCREEN_CREATE_FAILED")));
  EXPECT_TRUE(Shows(Tr("SETTINGS_SCREEN_GENERAL_ERROR"))) << "not an empty alert";
  Tap(Tr("ALERT_SCREEN_OK"));
  EXPECT_EQ(app.Top(), PanelScreens::Unknown);
}

TEST_F(AccountScreens, TheAccountGoesWithTheMailedCodeAndTheDeviceEndsAtTheSignIn) {
  const std::vector<int> children = AllowancesManager::Instance().AllowancePKs();
  // Every child is hidden first. A child without a stored choice counts as shown, so finding them
  // visible at the end proves that the choices were forgotten.
  for (const int key : children) LocalDataKeeper::Instance().SetVisibilityChild(key, false);
  // Starts the deletion and returns the six digits found in the last mail. It uses EXPECT
  // throughout, since ASSERT can't be used in a function that returns a value; without a match the
  // result is an empty string.
  const auto askForCode = [this] {
    Tap(family->Account->DeleteAccount);
    app.Settle();
    const QRegularExpressionMatch code = QRegularExpression(R"(\b(\d{6})\b)").match(app.service.LastMail());
    EXPECT_TRUE(code.hasMatch()) << app.service.LastMail().toStdString();
    EXPECT_EQ(app.Top(), PanelScreens::TextEntry);
    EXPECT_TRUE(Shows(Tr("ACCOUNT_SETTINGS_SCREEN_DELETE_ACCOUNT_MESSAGE", devserver::kSampleLogin)));
    return code.captured(1);
  };

  const QString first = askForCode();
  // The wrong code is 000000, or 111111 should the mailed code happen to be 000000, so it can
  // never be right by chance.
  Type(app.finger.All<TQ_RichInputField>().back(), first == "000000" ? "111111" : "000000");
  Tap(Tr("COMMON_OK"));
  app.Settle();
  EXPECT_TRUE(Shows(Tr("ACCOUNT_SETTINGS_SCREEN_DELETE_ACCOUNT_DELETED_ERROR_TITLE")));
  Tap(Tr("ALERT_SCREEN_OK"));
  EXPECT_TRUE(AuthManager::Instance().IsLoggedIn()) << "a wrong code changes nothing";

  // The second attempt asks for a code again and uses the one from the latest mail.
  const QString code = askForCode();
  Type(app.finger.All<TQ_RichInputField>().back(), code);
  Tap(Tr("COMMON_OK"));
  app.Settle();
  EXPECT_TRUE(Shows(Tr("ACCOUNT_SETTINGS_SCREEN_DELETE_ACCOUNT_DELETED")));
  for (const int key : children) EXPECT_TRUE(LocalDataKeeper::Instance().IsVisibilityChild(key));
  EXPECT_FALSE(LocalDataKeeper::Instance().HasCredentials());
  Tap(Tr("ALERT_SCREEN_OK"));
  app.Settle();
  EXPECT_EQ(app.Top(), PanelScreens::Login);
  // Here a missing status is read as 0, which fails the check: only a real refusal proves that the
  // account is gone.
  EXPECT_NE(app.service.Ask("/login")["status"].toInt(0), 0) << "the account is gone";
}

}  // namespace
}  // namespace kelvo
