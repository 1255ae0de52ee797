/*
 * Works the family's account settings page by simulated taps and compares three views of each
 * change: the request that was sent, the number the service then holds, and what the page draws.
 * The shared fixture opens the page and scrolls through it, so tests can reach the lower cards at
 * once. Tests that need another profile write to the current one and emit RefreshedProfile, which
 * redraws the page without a request. Nearly every step has to settle before its checks, because
 * pages, answers and pickers arrive later than the tap. The last tests build their own start,
 * since they look at cards not yet made or at another language.
 */
#include <QScopedValueRollback>

#include "core/local_data_keeper.h"
#include "model/locale.h"
#include "model/user_profile.h"
#include "screens/settings/account_settings_screen.h"
#include "screens/settings/settings_screen.h"
#include "settings_fixture.h"

namespace kelvo {
namespace {

// The family's settings, opened from the settings tab by a tap.
struct FamilySettings : SettingsTest {
  // Chores, Passcodes and Account stay null until the page is scrolled to them, so the scroll has
  // to come before a test touches their controls.
  FamilySettings() {
    Tap(Tr("SEETINGS_SCREEN_ACCOUNT_SETTINGS"));
    app.Settle();
    screen = Main<AccountSettingsScreen>();
    if (screen) app.finger.ScrollThroughParts(screen);
  }
  // A constructor can't stop a test, so the check for the page sits here: a fatal failure in SetUp
  // keeps the body from running with a null screen. The device log goes into the message to tell
  // why the page didn't open.
  void SetUp() override { ASSERT_TRUE(screen) << app.device.LogLines().join("\n").toStdString(); }

  // Hands out the app's own profile, not a copy. A write here changes what the page draws after
  // RefreshedProfile, while the service still holds the old value.
  UserProfile& Profile() { return *ProfileManager::Instance().CurrentUser(); }
  // What the service holds under `field`, as a number.
  int HeldNumber(const QString& field) { return Held()[field].toVariant().toInt(); }
  // Settles after the tap, so that the request, its answer and the redraw are over before the
  // caller checks them.
  void Choose(Toggle* option) {
    Tap(option);
    app.Settle();
  }

  AccountSettingsScreen* screen = nullptr;
};

// Works through the table on one page and one family, so each row starts from what the rows before
// it left. In the groups that order makes every tap a real change: photos go to 1 and then to 2,
// and the chore order goes from hidden to first to any.
TEST_F(FamilySettings, EveryControlSendsItsOwnChangeAndTheServiceKeepsIt) {
  struct Case {
    const char* what;
    Toggle* control;
    std::map<QString, int> held;
  };
  // A switch turns its flag around; an option of a group is chosen.
  const auto flip = [this](const QString& field) { return std::map<QString, int>{{field, 1 - HeldNumber(field)}}; };
  // The whole table is built before the first tap, so flip reads the starting values. A held 0
  // becomes an expected 1 and a held 1 an expected 0. This holds because no flipped field appears
  // in a second row; a repeated one would expect a value that is out of date.
  const Case cases[] = {
      {"past chores", screen->Chores->CheckPastChores, flip("allowpastchores")},
      {"future chores", screen->Chores->CheckFutureChores, flip("allowfuturechores")},
      {"parents untick", screen->Chores->CheckParentUncheckChores, flip("parentuncheckchores")},
      {"parents tick", screen->Chores->CheckParentCheckChores, flip("parentcheckchores")},
      {"child picture", screen->Passcodes->ChildPasscodeAvatar, flip("childpass_avatar")},
      {"child search", screen->Passcodes->ChildPasscodeImageSearch, flip("childpass_imagesearch")},
      {"child screen", screen->Passcodes->ChildPasscodeChildScreen, flip("childpass_childscreen")},
      {"child chores", screen->Passcodes->ChildPasscodeChores, flip("childpass_chores")},
      {"child spend", screen->Passcodes->ChildPasscodeSpend, flip("childpass_spend")},
      {"child transfer", screen->Passcodes->ChildPasscodeTransfer, flip("childpass_transfer")},
      {"child accounts", screen->Passcodes->ChildPasscodeEditAccounts, flip("childpass_editaccounts")},
      {"savings", screen->Account->ShowSavings, flip("showsavings")},
      {"ribbon", screen->Account->ShowRibbon, flip("showribbon")},
      {"photos allowed", screen->Chores->CheckAllowChorePhotos, {{"chorephotos", 1}}},
      {"photos required", screen->Chores->CheckRequireChorePhotos, {{"chorephotos", 2}}},
      {"rewards hidden",
       screen->Chores->CheckHideRewardChoresUntilRequiredDone,
       {{"requiredchoresfirst", 0}, {"hiderewardchoresuntilrequireddone", 1}}},
      {"required first",
       screen->Chores->CheckRequiredChoresFirst,
       {{"requiredchoresfirst", 1}, {"hiderewardchoresuntilrequireddone", 0}}},
      {"any order",
       screen->Chores->CheckChoresAnyOrder,
       {{"requiredchoresfirst", 0}, {"hiderewardchoresuntilrequireddone", 0}}},
      {"paid always", screen->Auto, {{"autoapprove", 1}}},
      {"chores paid at once", screen->AutoChores, {{"autoapprovechores", 1}}},
  };
  // The fields looked for in every request, also those that no row changes, such as currency. A
  // field has to be in the request exactly when the row lists it: "required first" must send its
  // two fields and none of the other 19.
  const QStringList family{
      "allowpastchores",  "allowfuturechores",     "parentuncheckchores",    "parentcheckchores",
      "childpass_avatar", "childpass_imagesearch", "childpass_childscreen",  "childpass_chores",
      "childpass_spend",  "childpass_transfer",    "childpass_editaccounts", "showsavings",
      "showribbon",       "chorephotos",           "requiredchoresfirst",    "hiderewardchoresuntilrequireddone",
      "autoapprove",      "autoapprovechores",     "allowanceperiod",        "currency",
      "timezone"};
  for (const Case& c : cases) {
    const size_t before = Sent().size();
    Choose(c.control);
    // Fatal, because the checks below read Sent().back(), which without a new request would be the
    // one of the row before.
    ASSERT_EQ(Sent().size(), before + 1) << c.what;
    for (const QString& field : family) {
      EXPECT_EQ(Sent().back().contains(field), c.held.contains(field)) << c.what << ": " << field.toStdString();
    }
    // The value is checked on both sides: as the number the service kept and as the text that was
    // sent, for instance 2 and "2" for required photos.
    for (const auto& [field, value] : c.held) {
      EXPECT_EQ(HeldNumber(field), value) << c.what << ": " << field.toStdString();
      EXPECT_EQ(Sent().back().at(field), QString::number(value)) << c.what;
    }
    // A switch is on only if its new value is 1, while an option of a group is on after its tap
    // whatever number it stands for. "Any order" sends two zeros and "photos required" a 2, and
    // both must be on; a ribbon switched from 1 to 0 must be off.
    const bool isSwitch = c.held.size() == 1 && c.held.begin()->first != "chorephotos" &&
                          !c.held.begin()->first.startsWith("autoapprove");
    EXPECT_EQ(c.control->IsOn(), !isSwitch || c.held.begin()->second == 1) << c.what << ": drawn again from the answer";
  }
  EXPECT_EQ(Profile().IsShowRibbon(), HeldNumber("showribbon") == 1) << "the other screens read the new profile";
}

// Approvals that are tapped while already in force send nothing, so the single request counted at
// the end can only come from the chore order.
TEST_F(FamilySettings, OnlyAChangeIsSentExceptThatAGroupOfChoicesAlwaysSends) {
  Choose(screen->Manual);
  Choose(screen->ManualChores);
  EXPECT_THAT(Sent(), testing::IsEmpty()) << "the approvals in force";
  Choose(screen->Chores->CheckChoresAnyOrder);
  EXPECT_EQ(Sent().size(), 1U) << "the chore order says what it is each time";
}

TEST_F(FamilySettings, AFailedSaveTellsWhyAndShowsWhatTheFamilyHas) {
  // Read before the tap, so that a profile wrongly changed by the failed save can't serve as its
  // own expected value.
  const bool savings = Profile().IsShowSavings();
  app.service.FailNext("/setuserdetails", devserver::Fault::HttpError, 3);
  Choose(screen->Account->ShowSavings);
  EXPECT_TRUE(Shows(Tr("COMMON_SAVING_CHANGES_FAILED")));
  EXPECT_EQ(screen->Account->ShowSavings->IsOn(), savings) << "the switch doesn't claim what was refused";
  Tap(Tr("ALERT_SCREEN_OK"));
  EXPECT_EQ(HeldNumber("showsavings"), savings ? 1 : 0);
}

// Takes the same tap twice, first cancelled and then let through. The cancelled one has to put the
// switch back to off, or the second tap would ask for 0 instead of the 1 expected at the end.
TEST_F(FamilySettings, AfterTheLockClosesAChangeWaitsForThePasscode) {
  Lock();
  Choose(screen->Chores->CheckFutureChores);
  EXPECT_EQ(app.Top(), PanelScreens::PasscodeEntry);
  EXPECT_THAT(Sent(), testing::IsEmpty());
  Tap(Tr("COMMON_CANCEL"));
  app.Settle();
  EXPECT_FALSE(screen->Chores->CheckFutureChores->IsOn()) << "drawn again from the profile";
  EXPECT_THAT(Sent(), testing::IsEmpty());

  Choose(screen->Chores->CheckFutureChores);
  EnterPasscode();
  EXPECT_EQ(HeldNumber("allowfuturechores"), 1);
  EXPECT_TRUE(screen->Chores->CheckFutureChores->IsOn());
}

// The change reaches the service by a direct call, not through the page, and covers a switch and
// the pay period together. A tap on Daily would open a question, but a period that arrives from
// elsewhere is only drawn.
TEST_F(FamilySettings, AChangeMadeOnAnotherDeviceIsDrawnWithoutATap) {
  const bool ribbon = screen->Account->ShowRibbon->IsOn();
  // Sends the opposite of what is drawn, so the old picture can't pass for the new one. Period 0
  // is daily.
  app.service.Do("/setuserdetails", {{"showribbon", ribbon ? "0" : "1"}, {"allowanceperiod", "0"}});
  app.Settle();
  EXPECT_NE(screen->Account->ShowRibbon->IsOn(), ribbon);
  EXPECT_TRUE(screen->Daily->IsOn());
  EXPECT_EQ(app.Top(), PanelScreens::Unknown) << "no picker and no question";
  EXPECT_TRUE(screen->PeriodOptionsReact());
}

TEST_F(FamilySettings, TheButtonsNameWhatIsInForceAndShowNamesAsTheyAre) {
  Profile().childsort = 2;
  // Text with tags stands in the profile as a time zone name, to show that a label doesn't read it
  // as markup.
  Profile().timezone = "<b>Far</b> <a href='x'>away</a>";
  emit ProfileManager::Instance().RefreshedProfile();
  EXPECT_EQ(screen->Account->ChildOrderButton->Text(),
            Tr("ACCOUNT_SETTINGS_SCREEN_CHILD_ORDER") + ": " + Tr("CHILD_ORDER_SCREEN_NAME_ASCENDING"));
  EXPECT_EQ(screen->Account->TimeZoneButton->Text(), Tr("ACCOUNT_SETTINGS_SCREEN_TIMEZONE", Profile().timezone));
  const std::vector<Label*> labels = app.finger.All<Label>(screen->Account->TimeZoneButton);
  // Makes sure that the name with its tags is really in one of the labels; without this the loop
  // below would also pass on an empty list or on labels that hold something else.
  ASSERT_TRUE(std::ranges::any_of(labels, [](const Label* label) { return label->Text().contains("<b>Far</b>"); }));
  for (const Label* label : labels) EXPECT_FALSE(label->HasMarkup()) << "shown as plain text";
  EXPECT_THAT(screen->Account->CurrencyButton->Text().toStdString(), testing::HasSubstr("$"));

  // A sort that this version doesn't know.
  Profile().childsort = 7;
  emit ProfileManager::Instance().RefreshedProfile();
  // With no name to join, the caption stands alone, without the colon that precedes a known order.
  EXPECT_EQ(screen->Account->ChildOrderButton->Text(), Tr("ACCOUNT_SETTINGS_SCREEN_CHILD_ORDER"));
}

// One family goes through all the steps, each starting from the period the last one left: weekly
// on Saturday, daily refused, daily, weekly on Wednesday, weekly on Friday, and daily once more.
// Moving a step changes which questions and pickers the later ones meet.
TEST_F(FamilySettings, ThePayPeriodIsConfirmedPickedSentAndAnnounced) {
  // The sample family is paid weekly, which the option says without the pickers, made only for a change.
  ASSERT_TRUE(screen->Weekly->IsOn());
  EXPECT_EQ(screen->Weekly->Text(), Tr("ACCOUNT_SETTINGS_SCREEN_WEEKLY") + " - on Saturday");
  EXPECT_FALSE(screen->DayOfWeek);
  EXPECT_FALSE(screen->DaysOfMonth);
  Choose(screen->Daily);
  EXPECT_TRUE(Shows(Tr("ACCOUNT_SETTINGS_SCREEN_DAILY_CONFIRM_QUESTION")));
  Tap(Tr("ALERT_SCREEN_NO"));
  EXPECT_TRUE(screen->Weekly->IsOn()) << "declined";
  EXPECT_THAT(Sent(), testing::IsEmpty());

  Choose(screen->Daily);
  Tap(Tr("ALERT_SCREEN_YES"));
  app.Settle();
  EXPECT_EQ(Sent().back().at("allowanceperiod"), "0");
  // Daily pay has no day to pick, so the period goes out alone and no picker comes between the
  // question and the request.
  EXPECT_FALSE(Sent().back().contains("allowanceoffset"));
  EXPECT_TRUE(Shows(Tr("ACCOUNT_SETTINGS_SCREEN_DAILY_ALERT_INFO")));
  Tap(Tr("ALERT_SCREEN_OK"));

  Choose(screen->Weekly);
  Tap(Tr("ALERT_SCREEN_YES"));
  app.Settle();
  ASSERT_TRUE(screen->DayOfWeek->WeekPanel->isVisible());
  Tap("Wednesday");
  app.Settle();
  EXPECT_EQ(Sent().back().at("allowanceperiod"), "1");
  // Weekdays are counted from Monday as 0, which makes Wednesday 2 and, further down, Friday 4.
  EXPECT_EQ(Sent().back().at("allowanceoffset"), "2");
  EXPECT_EQ(HeldNumber("allowanceoffset"), 2);
  EXPECT_EQ(screen->Weekly->Text(), Tr("ACCOUNT_SETTINGS_SCREEN_WEEKLY") + " - on Wednesday");
  EXPECT_TRUE(Shows(Tr("ACCOUNT_SETTINGS_SCREEN_WEEKLY_ALERT_INFO")));
  Tap(Tr("ALERT_SCREEN_OK"));

  // The weekday of a weekly family changes without a question and without a word after.
  Choose(screen->Weekly);
  EXPECT_TRUE(screen->DayOfWeek->WeekPanel->isVisible());
  Tap("Friday");
  app.Settle();
  EXPECT_EQ(HeldNumber("allowanceoffset"), 4);
  EXPECT_FALSE(Shows(Tr("ACCOUNT_SETTINGS_SCREEN_WEEKLY_ALERT_INFO")));

  // A daily family tapping daily: nothing at all.
  const size_t sent = Sent().size();
  // Only the app's profile turns daily here; the service still holds weekly. The page has to judge
  // by the profile it draws from.
  Profile().allowanceperiod = AllowanceRepeatTypes::Daily;
  emit ProfileManager::Instance().RefreshedProfile();
  Choose(screen->Daily);
  EXPECT_EQ(Sent().size(), sent);
  EXPECT_EQ(app.Top(), PanelScreens::Unknown);
  // A tap that changes nothing must not leave the period options blocked, as they are while a
  // change is under way.
  EXPECT_TRUE(screen->PeriodOptionsReact());
}

// Saving with no day chosen gives a message and then the picker again, so the change is still open
// and can be finished from there.
TEST_F(FamilySettings, AMonthWithoutAPayDayIsNotSent) {
  // Without this the picker could open with days already chosen, and the empty save wouldn't be
  // tested.
  Profile().allowanceoffsets.clear();
  emit ProfileManager::Instance().RefreshedProfile();
  Choose(screen->ByDate);
  Tap(Tr("ALERT_SCREEN_YES"));
  app.Settle();
  ASSERT_TRUE(screen->DaysOfMonth->MonthPanel->isVisible());
  ASSERT_TRUE(screen->DaysOfMonth->Offsets().empty());
  Tap(screen->DaysOfMonth->SaveButton);
  app.Settle();
  EXPECT_TRUE(Shows(Tr("PERIOD_SETUP_SCREEN_SELECT_MONTH_DAYS_TEXT")));
  EXPECT_THAT(Sent(), testing::IsEmpty()) << "a month that would never pay";
  Tap(Tr("ALERT_SCREEN_OK"));
  app.Settle();
  ASSERT_TRUE(screen->DaysOfMonth->MonthPanel->isVisible()) << "the days are asked for again";
  Tap("1");
  Tap("15");
  Tap(screen->DaysOfMonth->SaveButton);
  app.Settle();
  EXPECT_EQ(Sent().back().at("allowanceperiod"), "2");
  // Days of the month are sent counted from 0, so 1 and 15 become "0,14", while the caption keeps
  // the numbers people read.
  EXPECT_EQ(Sent().back().at("allowanceoffsets"), "0,14");
  EXPECT_EQ(screen->ByDate->Text(), Tr("ACCOUNT_SETTINGS_SCREEN_BY_DATE") + " - on 1, 15");
  EXPECT_TRUE(Shows(Tr("ACCOUNT_SETTINGS_SCREEN_BYDATE_ALERT_INFO")));
}

// The options stop reacting in two situations, while a period change is open and while another
// screen covers the page. Both have to end without a save, or the options would stay dead.
TEST_F(FamilySettings, ADismissedPickerSendsNothingAndTheOptionsTakeTapsAgain) {
  Choose(screen->ByDate);
  Tap(Tr("ALERT_SCREEN_YES"));
  app.Settle();
  EXPECT_FALSE(screen->PeriodOptionsReact()) << "a change is under way";
  // Closes the picker without its save button, after the question has already been answered with
  // yes. Weekly must be drawn again although ByDate was the option tapped.
  screen->DaysOfMonth->SmoothHide();
  app.Settle();
  EXPECT_TRUE(screen->Weekly->IsOn());
  EXPECT_FALSE(screen->ByDate->IsOn());
  EXPECT_TRUE(screen->PeriodOptionsReact());

  // Covered by a screen it opened and uncovered again.
  Tap(screen->Account->CurrencyButton);
  app.Settle();
  EXPECT_FALSE(screen->PeriodOptionsReact());
  // Takes the currency screen off the panel with nothing picked, which uncovers the settings page.
  app.screens->MainNavigationPanel->popPanel(app.screens->MainNavigationPanel->CurrentPanel(), false);
  app.Settle();
  EXPECT_TRUE(screen->PeriodOptionsReact());
  EXPECT_THAT(Sent(), testing::IsEmpty());
}

// Percentage belongs to the same autoapprove field as Auto, with 3 where Auto sends 1, and is
// followed by an explanation.
TEST_F(FamilySettings, PaymentsByTheShareOfChoresDoneAreExplained) {
  Choose(screen->Percentage);
  EXPECT_EQ(HeldNumber("autoapprove"), 3);
  EXPECT_TRUE(Shows(Tr("ACCOUNT_SETTINGS_SCREEN_PERCENTAGE_CONFIRM_INFO")));
}

// On a phone the page opens with the cards that fill the screen. The rest are made as the page is scrolled to them,
// named and set from the family's profile as it is by then.
TEST_F(SettingsTest, FamilySettingsMakeTheLowerCardsOnceScrolledToWithTheFamilysValues) {
  // Starts from SettingsTest, because the FamilySettings constructor would scroll and so make the
  // cards before they could be seen missing.
  Tap(Tr("SEETINGS_SCREEN_ACCOUNT_SETTINGS"));
  app.Settle();
  auto* screen = Main<AccountSettingsScreen>();
  ASSERT_TRUE(screen);
  for (const DeferredPart* part : {screen->ChoresPart, screen->PasscodesPart, screen->AccountPart})
    EXPECT_EQ(part->Item(), nullptr);
  EXPECT_EQ(screen->Chores, nullptr);

  // The profile changes while the lower cards don't exist, so the values checked after the scroll
  // can only have been read when the cards were made.
  UserProfile& profile = *ProfileManager::Instance().CurrentUser();
  profile.allowpastchores = 1;
  profile.chorephotos = ChorePhotoType::REQUIRE_PHOTOS;
  profile.childpass_spend = 1;
  profile.showribbon = 1;
  profile.timezone = "Pacific/Auckland";
  emit ProfileManager::Instance().RefreshedProfile();
  app.finger.ScrollThroughParts(screen);

  ASSERT_TRUE(screen->Chores && screen->Passcodes && screen->Account);
  EXPECT_TRUE(screen->Chores->CheckPastChores->IsOn());
  EXPECT_TRUE(screen->Chores->CheckRequireChorePhotos->IsOn());
  EXPECT_FALSE(screen->Chores->CheckNoChorePhotos->IsOn());
  EXPECT_TRUE(screen->Passcodes->ChildPasscodeSpend->IsOn());
  EXPECT_TRUE(screen->Account->ShowRibbon->IsOn());
  EXPECT_EQ(screen->Chores->CheckPastChores->Text(), Tr("ACCOUNT_SETTINGS_SCREEN_PAST_CHORES"));
  EXPECT_EQ(screen->Passcodes->ChildPasscodeNote->Text(), Tr("ACCOUNT_SETTINGS_SCREEN_CHILD_PASSCODE_NOTE"));
  EXPECT_EQ(screen->Account->TimeZoneButton->Text(), Tr("ACCOUNT_SETTINGS_SCREEN_TIMEZONE", "Pacific/Auckland"));

  // A card made later takes taps as the first ones do.
  Tap(screen->Account->ShowRibbon);
  app.Settle();
  ASSERT_EQ(Sent().size(), 1U);
  // The ribbon was set to 1 in the profile above, so one tap has to send 0. This shows that the
  // late card is wired up and starts from the value it draws.
  EXPECT_EQ(Sent().back().at("showribbon"), "0");
}

// Over the whole window the first of the lower cards begins above the foot and is made with the page; those below it
// wait, however the layouts happen to be worked out.
TEST_F(SettingsTest, FamilySettingsOverTheWholeWindowMakeOnlyTheCardThatBeginsInSight) {
  auto* screen = qobject_cast<AccountSettingsScreen*>(
      app.screens->ShowScreenFullScreen(PanelScreens::AccountSettings, ShowType::Over, false));
  ASSERT_TRUE(screen);
  // Settling first gives cards further down the time to be made by mistake, so the null checks
  // below mean something.
  app.Settle();
  ASSERT_TRUE(screen->Chores);
  EXPECT_TRUE(Finger::InSight(screen->Chores->ChorePhotosTitle)) << "made because it shows";
  EXPECT_EQ(screen->Passcodes, nullptr);
  EXPECT_EQ(screen->Account, nullptr);
}

// Captions that join a name to a value are the language's own, the joining words and marks included.
TEST(FamilySettingsCaptions, JoinNamesToValuesInTheLanguageShown) {
  struct Case {
    const char* language;
    QString weekly;
    QString childOrder;
  };
  // The Japanese captions use full-width brackets and a full-width colon and have no dash, so a
  // caption put together with English marks can't match.
  const Case cases[] = {
      {"DE", "Wöchentlich - am Samstag", "Reihenfolge der Kinder: Eigene Reihenfolge"},
      {"JA", "毎週（土曜日）", "子どもの並び順：自分で決めた順"},
  };
  for (const Case& want : cases) {
    // Set before the tab starts, since the app takes its captions from it, and declared before the
    // tab, so it is put back only after the tab is gone. Each language gets an app of its own.
    const QScopedValueRollback<QString> language(Locale::FORCE_LANGUAGE, want.language);
    SettingsTab tab;
    tab.Tap(Tr("SEETINGS_SCREEN_ACCOUNT_SETTINGS"));
    tab.app.Settle();
    auto* screen = tab.Main<AccountSettingsScreen>();
    ASSERT_TRUE(screen) << want.language;
    tab.app.finger.ScrollThroughParts(screen);
    EXPECT_EQ(screen->Weekly->Text(), want.weekly) << want.language;
    EXPECT_EQ(screen->Account->ChildOrderButton->Text(), want.childOrder) << want.language;
  }
}

}  // namespace
}  // namespace kelvo
