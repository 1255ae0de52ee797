/*
 * Checks the screen of a single child, from the plain rules for goal shares, due dates and the
 * robot's words to the live screen in a running app and the layout of its header on phone and
 * tablet. The fixture starts the app with the sample family, opens Maya's screen by a tap and lets
 * the clock run on. Its tests tap controls or edit the manager's own allowance object, let time
 * pass and compare the screen with the model or the service. Edits of that object are followed by
 * Changed(), which announces the child and loads the top screens again.
 */
#include <gmock/gmock.h>

#include "core/allowances_manager.h"
#include "core/local_data_keeper.h"
#include "core/profile_manager.h"
#include "model/events.h"
#include "model/profile_locale.h"
#include "model/user_profile.h"
#include "robot/chore_themes.h"
#include "robot/pictures/avatars_screen.h"
#include "screens/children/allowance_screen.h"
#include "screens/children/allowance_screen_extra_account_panel.h"
#include "screens/framework/navigation_controller.h"
#include "support/running_app.h"

namespace kelvo {
namespace {

using Anim = RobotGroup::BotAnimation;

TEST(ChildScreenRules, AGoalTileFillsWithTheShareSaved) {
  struct Case {
    int total, goal;
    float share;
  };
  // The share is held between 0 and 1: 25 of 100 gives 0.25, 150 of 100 stops at 1 and -5 of 100
  // stays at 0. A goal of 0 gives 0 as well, so no division by it may show through.
  for (const Case& c :
       std::initializer_list<Case>{{25, 100, 0.25f}, {150, 100, 1}, {100, 100, 1}, {-5, 100, 0}, {10, 0, 0}}) {
    EXPECT_FLOAT_EQ(AllowanceScreenExtraAccountPanel::GoalProgress(Decimal(c.total), Decimal(c.goal)), c.share)
        << c.total << " of " << c.goal;
  }
}

TEST(ChildScreenRules, TheDueLineSaysTodayOrTheDayItIsDueBy) {
  TestDevice device;
  const TQDate today(2026, 12, 29);
  // A day that has passed gives an empty line rather than a word about being late.
  EXPECT_EQ(AllowanceChorePanel::DueText(today - 1, today), "");
  EXPECT_EQ(AllowanceChorePanel::DueText(today, today), "Due today");
  EXPECT_THAT(AllowanceChorePanel::DueText(today + 2, today).toStdString(), testing::StartsWith("Due by"));
  // 29 December plus two days is the 31st. Looking only for the number leaves the format of the
  // date open.
  EXPECT_THAT(AllowanceChorePanel::DueText(today + 2, today).toStdString(), testing::HasSubstr("31"));
}

// The table fixes a ranking. Chores left today win over a reached goal and a missed allowance, as
// the first case has all three. A reached goal comes next, then the missed allowance, then the
// words about chores being done or absent. If no child in the family has chores, the hint about
// the chores button wins even over a reached goal, as the last case shows.
TEST(ChildScreenRules, TheRobotSaysWhatMattersMostForTheChild) {
  TestDevice device;
  // The goal is 10 for every account made here, so totals of 10, 12 and 30 have reached it and 3
  // has not.
  const auto goal = [](const char* name, int total) {
    auto account = std::make_shared<ExtraAccount>();
    account->name = name;
    account->goalDV = 10;
    account->totalDV = total;
    return account;
  };
  struct Case {
    // A level below zero counts the periods without allowance: -2 by the week is said as "2"
    // weeks, and -4 by the month as "4" periods.
    int chorecount, chorestoday, level, period;
    std::vector<ExtraAccountPtr> accounts;
    bool choresToday, anyChildHasChores;
    // The key of the phrase and the value that goes into it; the value is empty where the phrase
    // takes none. One reached goal gives the account's name, several give their number.
    std::pair<QString, QString> said;
  };
  constexpr int kDaily = 0, kWeekly = 1, kMonthly = 2;
  const std::vector<Case> cases = {
      {3, 2, -1, kWeekly, {goal("Bike", 10)}, true, true, {"ALLOWANCE_SCREEN_CHORES_TODO", ""}},
      {3,
       0,
       0,
       kWeekly,
       {goal("Bike", 12), goal("Kite", 3)},
       true,
       true,
       {"ALLOWANCE_SCREEN_GOAL_REACHED_ONE", "Bike"}},
      {3,
       0,
       0,
       kWeekly,
       {goal("Bike", 12), goal("Kite", 30)},
       true,
       true,
       {"ALLOWANCE_SCREEN_GOAL_REACHED_MULTI", "2"}},
      {3, 0, -2, kWeekly, {}, true, true, {"ALLOWANCE_SCREEN_NO_ALLOWANCE_N_WEEKS", "2"}},
      {3, 0, -1, kDaily, {}, true, true, {"ALLOWANCE_SCREEN_NO_ALLOWANCE_TODAY", ""}},
      {3, 0, -4, kMonthly, {}, true, true, {"ALLOWANCE_SCREEN_NO_ALLOWANCE_N_PERIODS", "4"}},
      {3, 0, 0, kDaily, {}, true, true, {"ALLOWANCE_SCREEN_CHORES_ALL_DONE", ""}},
      {3, 0, 0, kDaily, {}, false, true, {"ALLOWANCE_SCREEN_NO_CHORES_TODAY", ""}},
      {0, 0, 0, kDaily, {goal("Bike", 12)}, false, true, {"ALLOWANCE_SCREEN_GOAL_REACHED_ONE", "Bike"}},
      {0, 0, -1, kDaily, {}, false, true, {"ALLOWANCE_SCREEN_NO_CHORES_ASSIGNED", ""}},
      {0, 0, 0, kDaily, {goal("Bike", 12)}, false, false, {"ALLOWANCE_SCREEN_TAP_THE_CHORES_BUTTON", ""}},
  };
  for (const Case& c : cases) {
    Allowance child;
    child.chorecount = c.chorecount;
    child.chorestoday = c.chorestoday;
    child.level = c.level;
    child.extraaccounts = c.accounts;
    // An empty event is enough, as it is the presence of lastchore that counts. With three chores
    // and none left today, having it gives "all done" and lacking it gives "no chores today".
    if (c.choresToday) child.lastchore = std::make_shared<ChoreEvent>();
    EXPECT_EQ(AllowanceScreen::SpeachFor(child, c.period, c.anyChildHasChores), c.said) << c.said.first.toStdString();
  }
}

// The sample family signed in on a phone, with Maya's screen open and her robot at work.
struct ChildScreen : testing::Test {
  void SetUp() override {
    app.Start();
    Profile().chorephotos = ChorePhotoType::NONE;
    app.finger.Tap("Maya");
    app.device.Advance(6);
    ASSERT_TRUE(Screen());
  }

  // Looks the panel up on each call and gives null when another kind of panel is on top, so call
  // it again after moving between screens.
  AllowanceScreen* Screen() const {
    return qobject_cast<AllowanceScreen*>(app.screens->ContentNavigationPanel->CurrentPanel());
  }
  // Points at the manager's own object, so a write through it changes what the app works with. Ask
  // again after an answer from the service instead of keeping an old pointer.
  AllowancePtr Maya() const { return AllowancesManager::Instance().CurrentAllowance(); }
  // The avatars, from a tap on Maya's picture.
  AvatarsScreen* OpenAvatars() {
    app.finger.Tap(Screen()->PictureButton);
    app.Settle();
    app.finger.Tap("Choose an avatar");
    app.Settle();
    return qobject_cast<AvatarsScreen*>(app.screens->ContentNavigationPanel->CurrentPanel());
  }
  UserProfile& Profile() const { return *ProfileManager::Instance().CurrentUser(); }
  // A change of a child as an answer brings it: the manager announces it and the top screens load again.
  void Changed(const AllowancePtr& child) {
    emit AllowancesManager::Instance().AllowanceUpdated(child->allowancepk);
    app.screens->UpdateTopScreens();
    app.device.Advance(1);
  }
  QStringList TileNames() const {
    QStringList names;
    for (const AllowanceScreenExtraAccountPanel* tile : Screen()->Tiles()) names << tile->Name->Text();
    return names;
  }

  RunningApp app;
};

TEST_F(ChildScreen, ShowsEachAccountAsATileAfterTheMainSavings) {
  const AllowancePtr maya = Maya();
  // With fewer accounts the loop below would prove little about the order of the tiles.
  ASSERT_GE(maya->extraaccounts.size(), 2u);
  QStringList expected{"Savings"};
  for (const ExtraAccountPtr& account : maya->extraaccounts) expected << account->name;
  EXPECT_EQ(TileNames(), expected);
  EXPECT_EQ(Screen()->TotalText->Text(), "All accounts");
  EXPECT_EQ(Screen()->TotalBalance->Text(), ProfileLocale::AsCurrency(maya->GetAllAccountsTotal()));

  // The main savings take the first tile, so the account at index i is found on tile i + 1.
  const std::vector<AllowanceScreenExtraAccountPanel*> tiles = Screen()->Tiles();
  EXPECT_EQ(tiles[0]->RingFill(), 0) << "the main savings have no goal";
  for (size_t i = 0; i < maya->extraaccounts.size(); ++i) {
    const ExtraAccount& account = *maya->extraaccounts[i];
    EXPECT_EQ(tiles[i + 1]->RingFill(), account.HasGoal() ? 1 : 0) << account.name.toStdString();
    EXPECT_FLOAT_EQ(tiles[i + 1]->ProgressFill(),
                    AllowanceScreenExtraAccountPanel::GoalProgress(account.totalDV, account.goalDV));
    EXPECT_EQ(tiles[i + 1]->IsBlinking(), account.ReachedGoal()) << account.name.toStdString();
  }

  // Without extra accounts the main savings lose their tile too, and the header names them instead
  // of the sum. The total goes below zero in the same step, so the colour for a negative balance
  // is checked along with it.
  maya->extraaccounts.clear();
  maya->totalDV = -3;
  Changed(maya);
  EXPECT_THAT(TileNames(), testing::IsEmpty());
  EXPECT_FALSE(Screen()->ExtraAccountsScrollElement->isVisible());
  EXPECT_EQ(Screen()->TotalText->Text(), "Savings");
  EXPECT_EQ(Screen()->TotalBalance->Text(), ProfileLocale::AsCurrency(Decimal(-3)));
  EXPECT_EQ(Screen()->TotalBalance->Color(), Theme::Neg_Balance_Dark);
}

TEST_F(ChildScreen, BackReturnsToTheFamily) {
  // The family panel has to be hidden at first, or finding it visible after the tap would show
  // nothing.
  ASSERT_FALSE(app.screens->IsMainPanelVisible());
  app.finger.Tap("Back");
  app.Settle();
  // -1 stands for no child being selected.
  EXPECT_EQ(AllowancesManager::Instance().SelectedAllowancePk(), -1);
  EXPECT_TRUE(app.screens->IsMainPanelVisible());
  EXPECT_EQ(app.screens->ContentNavigationPanel->CurrentPanel(), nullptr);
}

TEST_F(ChildScreen, AFortuneStillFitsItsPlace) {
  Maya()->totalDV = *Decimal::Parse(u"499999.99");
  Changed(Maya());
  app.device.Advance(1);
  // The whole currency text must be there, so an amount that was cut or shortened to fit would
  // fail.
  EXPECT_EQ(Screen()->TotalBalance->Text(), ProfileLocale::AsCurrency(Maya()->GetAllAccountsTotal()));
}

TEST_F(ChildScreen, BuildsAgainOnlyForItsOwnChild) {
  // Holding the shared pointer keeps the old object alive, so a rebuilt one cannot turn up at the
  // same address and pass for the same.
  const std::shared_ptr<Allowance> shown = Screen()->ShownAllowance();
  for (const AllowancePtr& child : AllowancesManager::Instance().Allowances()) {
    // Changed() loads the top screens again for the siblings too, and the screen must still keep
    // the object it shows.
    if (child != Maya()) Changed(child);
  }
  EXPECT_EQ(Screen()->ShownAllowance(), shown);
  Maya()->name = "Maya Rose";
  Changed(Maya());
  EXPECT_NE(Screen()->ShownAllowance(), shown);
  EXPECT_EQ(Screen()->Name->Text(), "Maya Rose");
}

TEST_F(ChildScreen, ANewAvatarIsSavedWithTheMoneyThatCameInWhileItWasChosen) {
  // With the lock closed, choosing an avatar would lead to the passcode screen instead of a save.
  ProfileManager::Instance().Unlock(QString("1234"));
  AvatarsScreen* grid = OpenAvatars();
  ASSERT_TRUE(grid);
  // Another of the family's devices rewards Maya meanwhile.
  const double before = app.service.Child("Maya")["total"].toString().toDouble();
  // Goes straight to the service while the grid is open. If saving the avatar also wrote back a
  // total from before the reward, the 7.00 would be lost and the sum below would show it.
  app.service.Do(
      "/allowancereward",
      {{"allowancepk", QString::number(app.service.ChildKey("Maya"))}, {"accountpk", "0"}, {"reward", "7.00"}});
  app.Settle();
  // Avatar numbers start at 1 and the grid's items at 0, so item 4 is stored as 5.
  app.finger.Tap(grid->Items()[4]);
  app.Settle();
  EXPECT_EQ(app.service.Child("Maya")["avatar"].toInt(), 5);
  EXPECT_DOUBLE_EQ(app.service.Child("Maya")["total"].toString().toDouble(), before + 7) << "the reward stays";
  EXPECT_EQ(Maya()->avatar, 5);
}

TEST_F(ChildScreen, ReadsOutTheNameTheAllowanceAndTheSavings) {
  const QString text = Screen()->GetAllowanceTextToSpeak();
  EXPECT_THAT(text.toStdString(), testing::StartsWith("Maya. Your allowance is "));
  // Counts full stops followed by a space, which leaves out the decimal point of an amount such as
  // 5.00. Dropping the sentence about the allowance therefore lowers the count by exactly one.
  EXPECT_EQ(text.count(". "), 3);
  Maya()->weeklyDV = 0;
  Changed(Maya());
  EXPECT_EQ(Screen()->GetAllowanceTextToSpeak().count(". "), 2) << "no allowance, no sentence about it";
}

TEST_F(ChildScreen, TheBubbleWaitsForTheStartOfTheChoresOwnFamily) {
  const std::vector<ChoreThemes::ThemeInfo>& themes = ChoreThemes::ThemeInfo::ThemeInfos();
  const auto yard =
      std::ranges::find(themes, ChoreThemes::ThemeBotAnimation::YARD, &ChoreThemes::ThemeInfo::bot_animation);
  ASSERT_NE(yard, themes.end());
  const AllowancePtr maya = Maya();
  ASSERT_TRUE(maya->nextchore);
  // The bubble is to follow a chore that is still due, so there must be one left today.
  ASSERT_GT(maya->chorestoday, 0);
  // A chore holds its theme as a position in ThemeInfos(), so the distance from the start is
  // stored: the fourth entry would be 3.
  maya->nextchore->theme = static_cast<int>(yard - themes.begin());
  Changed(maya);
  app.device.Advance(1);
  EXPECT_EQ(Screen()->SpeachUpdateAnimation(), Anim::YARD_START);
}

TEST_F(ChildScreen, AnAvatarChosenAfterTheLockClosedWaitsForThePasscode) {
  ProfileManager::Instance().Unlock(QString("1234"));
  const int before = Maya()->avatar;
  AvatarsScreen* grid = OpenAvatars();
  ASSERT_TRUE(grid);
  // Picks a number that differs from the present one, 4 if that is 5 and otherwise 5. With the
  // same number the last check could not tell a save from no save.
  const int chosen = before == 5 ? 4 : 5;
  // The lock closes with the grid already open, so the passcode is asked at the choice and not on
  // the way to it.
  ProfileManager::Instance().Lock();
  app.finger.Tap(grid->Items()[chosen - 1]);
  app.Settle();
  EXPECT_EQ(app.Top(), PanelScreens::PasscodeEntry);
  EXPECT_EQ(app.service.Child("Maya")["avatar"].toInt(), before) << "nothing is sent while the passcode is asked";
  // The avatar is not tapped again after the digits: the choice made earlier has to be carried out
  // once the passcode is accepted.
  for (const QChar digit : QString("1234")) app.finger.Tap(QString(digit));
  app.Settle();
  EXPECT_EQ(app.service.Child("Maya")["avatar"].toInt(), chosen);
}

TEST_F(ChildScreen, ParentOnlyButtonsHideBehindTheClosedLock) {
  AllowanceScreen* screen = Screen();
  EXPECT_TRUE(screen->Edit->isVisible());
  EXPECT_TRUE(screen->Punish->isVisible());
  // The buttons are visible with the lock open; this setting together with the closed lock is what
  // hides them.
  LocalDataKeeper::Instance().SetIsHideParentalControls(true);
  ProfileManager::Instance().Lock();
  for (QQuickItem* button : {screen->Edit, screen->Approve, screen->Reward, screen->Punish, screen->Spend}) {
    EXPECT_FALSE(button->isVisible()) << qPrintable(button->property("text").toString());
  }
  EXPECT_TRUE(screen->Chores->isVisible());
  EXPECT_TRUE(screen->Ledger->isVisible());

  // Spending behind the child's own passcode is set up in two places, the family's setting here
  // and a pin on the child below.
  Profile().childpass_spend = 1;
  Maya()->pin = "2468";
  Changed(Maya());
  EXPECT_TRUE(screen->Spend->isVisible()) << "a child with a passcode spends behind it";

  // With the lock open again, the closed lock can no longer be the reason that the punish button
  // is hidden.
  ProfileManager::Instance().Unlock(std::nullopt);
  LocalDataKeeper::Instance().SetIsPunishButtonEnabled(false);
  // Applies the changed setting to the buttons before the check reads them.
  screen->UpdateControls();
  EXPECT_FALSE(screen->Punish->isVisible());
}

TEST_F(ChildScreen, TickingTheNextChoreSendsItAndTheCardGoes) {
  AllowanceChorePanel* card = Screen()->ChorePanel;
  ASSERT_TRUE(card->IsShowing());
  ASSERT_TRUE(card->ChoreInfo());
  // Copied now, because the card may show another chore after the tick.
  const QString chore = card->ChoreInfo()->ChoreName;
  const int before = Maya()->chorestoday;
  app.finger.Tap(card->Done);
  app.Settle();
  EXPECT_EQ(Maya()->chorestoday, before - 1) << "the service took the tick";
  // The next chore may be missing, be another one, or be the same one marked as done. Only the
  // same chore still undone fails.
  EXPECT_FALSE(Maya()->nextchore && Maya()->nextchore->chorename == chore && Maya()->nextchore->done == 0);
}

TEST_F(ChildScreen, AParentOnlyUntickAsksForThePasscodeAndPutsTheTickBack) {
  AllowanceChorePanel* card = Screen()->ChorePanel;
  ASSERT_TRUE(card->ChoreInfo());
  // Sets the data and the box alike, so that the tap below is an untick and not a tick.
  card->ChoreInfo()->Done = true;
  card->SetChecked(true);
  // The question for the passcode needs this setting and the closed lock together.
  Profile().parentuncheckchores = 1;
  ProfileManager::Instance().Lock();
  app.finger.Tap(card->Done);
  app.device.Advance(1);
  EXPECT_EQ(app.Top(), PanelScreens::PasscodeEntry);
  EXPECT_FALSE(card->IsChecked()) << "the box shows what was asked while the passcode is asked";
  app.finger.Tap("Cancel");
  app.device.Advance(1);
  EXPECT_TRUE(card->IsChecked());
  EXPECT_TRUE(app.finger.Texts().contains("Only a parent can untick chores in this family."));
}

TEST_F(ChildScreen, AnUpForGrabsChoreThatSomeoneElseDidCantBeTouched) {
  AllowanceChorePanel* card = Screen()->ChorePanel;
  // The last child in the sorted list serves as the someone else, so it must not be Maya.
  const AllowancePtr other = AllowancesManager::Instance().SortedAllowances().back();
  // A copy, so the info the card already holds stays as it is until the new one is handed over.
  auto taken = std::make_shared<ChoreEventInfo>(*card->ChoreInfo());
  taken->ChoreType = ChoreTypes::UpForGrabs;
  taken->DoneByPk = other->allowancepk;
  card->setChoreInfo(taken);
  EXPECT_DOUBLE_EQ(card->MainFader->opacity(), 0.75);
  EXPECT_FALSE(card->MainFader->isEnabled());
  EXPECT_EQ(card->Reward->Text(), "Done by " + other->name);
  // The box is ticked although only DoneByPk was set above.
  EXPECT_TRUE(card->IsChecked());

  auto open = std::make_shared<ChoreEventInfo>(*taken);
  // -1 means that nobody has done it; with Done cleared too, the card is open to a tap again.
  open->DoneByPk = -1;
  open->Done = false;
  card->setChoreInfo(open);
  EXPECT_DOUBLE_EQ(card->MainFader->opacity(), 1);
  EXPECT_TRUE(card->MainFader->isEnabled());
  EXPECT_THAT(card->Reward->Text().toStdString(), testing::StartsWith("Up for grabs"));
}

// What the room behind the robot shows: the back and front picture, each with its fader's opacity.
struct Room {
  QString back;
  double backAlpha;
  QString front;
  double frontAlpha;
};

// Returns the values of one moment, so a room kept by the caller does not change as later frames
// run.
Room RoomOf(const AllowanceScreen& screen) {
  return {screen.ThemeBack->Source(), screen.ThemeBackFader->opacity(), screen.ThemeFront->Source(),
          screen.ThemeFrontFader->opacity()};
}

TEST_F(ChildScreen, TickingTheNextChoreTidiesItsRoomAndThenShowsTheMessOfTheChoreAfterIt) {
  AllowanceScreen* screen = Screen();
  ASSERT_TRUE(Maya()->nextchore);
  // Read before the tap, since afterwards nextchore is the chore that follows.
  const std::optional<ChoreThemes::ThemeData> ticked = ChoreThemes::ThemeData::GetThemeData(Maya()->nextchore.get());
  ASSERT_TRUE(ticked);
  // If both pictures were the same, the steps below could not be told apart.
  ASSERT_NE(ticked->messy, ticked->clean);
  ASSERT_EQ(RoomOf(*screen).back, ticked->messy) << "the room shows what is left to do";

  app.finger.Tap(screen->ChorePanel->Done);
  // The clock stands still while the answer comes; then frame by frame until the tidying starts.
  ASSERT_TRUE(app.device.WaitForAnswers());
  // Stops at the frame in which the tidy picture reaches the front, which is time zero for the
  // checks below. The limit of 600 frames turns a tidying that never starts into a failure instead
  // of an endless loop.
  for (int frame = 0; frame < 600 && RoomOf(*screen).front != ticked->clean; ++frame) app.device.RunFrames();
  ASSERT_EQ(RoomOf(*screen).front, ticked->clean);
  const std::optional<ChoreThemes::ThemeData> next = ChoreThemes::ThemeData::GetThemeData(Maya()->nextchore.get());
  ASSERT_TRUE(next) << "the sample family has a chore after it";

  const double t = NavigationController::AnimateTime;
  double now = 0;
  // Takes the time since the tidying began and advances by the difference only: at(1.5 * t) after
  // at(0.5 * t) moves the clock by t. The times must therefore rise from call to call.
  const auto at = [&](double time) {
    app.device.Advance(time - now);
    now = time;
    return RoomOf(*screen);
  };
  Room room = at(0.5 * t);
  EXPECT_EQ(room.back, ticked->messy) << "the mess stays a moment";
  EXPECT_EQ(room.backAlpha, 1);
  EXPECT_EQ(room.frontAlpha, 0);
  // In the middle of the cross-fade the limits are wide, as the exact curve does not matter, but
  // the two opacities must add up to 1.
  room = at(1.5 * t);
  EXPECT_EQ(room.back, ticked->messy);
  EXPECT_EQ(room.front, ticked->clean);
  EXPECT_GT(room.frontAlpha, 0.1) << "the tidy room shows through";
  EXPECT_LT(room.frontAlpha, 0.9);
  EXPECT_DOUBLE_EQ(room.backAlpha + room.frontAlpha, 1);
  // The tidy picture is now at the back in full and the front is clear, so the view stays the same
  // while the pictures change places.
  room = at(2.2 * t);
  EXPECT_EQ(room.back, ticked->clean) << "the tidy room moves to the back";
  EXPECT_EQ(room.backAlpha, 1);
  EXPECT_EQ(room.frontAlpha, 0);
  room = at(3.5 * t);
  EXPECT_EQ(room.back, ticked->clean);
  EXPECT_GT(room.backAlpha, 0.1) << "and fades away";
  EXPECT_LT(room.backAlpha, 0.9);
  // Between the last check and this one the back picture is exchanged, so the tidy room and the
  // next mess are not mixed.
  room = at(4.6 * t);
  EXPECT_EQ(room.back, next->messy) << "the next chore's mess comes in";
  EXPECT_GT(room.backAlpha, 0.02);
  EXPECT_LT(room.backAlpha, 0.98);
  EXPECT_EQ(room.frontAlpha, 0);
  room = at(6 * t);
  EXPECT_EQ(room.back, next->messy);
  EXPECT_NEAR(room.backAlpha, 1, 1e-3);
  EXPECT_EQ(room.frontAlpha, 0);
  EXPECT_TRUE(screen->ThemeBackFader->isVisible());
  EXPECT_TRUE(screen->ThemeFrontFader->isVisible());
}

TEST_F(ChildScreen, ABurstOfSizeChangesBuildsTheRobotOnceASecondAfterTheLast) {
  AllowanceScreen* screen = Screen();
  ASSERT_TRUE(screen->Robot());
  // A QPointer turns null when the robot is deleted. A new robot at the old address is then still
  // seen as new.
  QPointer<RobotGroup> last = screen->Robot();
  int builds = 0;
  // Advances in frames of 0.05 seconds, 6 of them for 0.3, and looks at the robot after each, so
  // that two builds within one step would count as two. Frames without a robot are not counted.
  const auto step = [&](double seconds) {
    for (int frame = 0; frame < qRound(seconds / 0.05); ++frame) {
      app.device.Advance(0.05);
      if (screen->Robot() && screen->Robot() != last) ++builds;
      last = screen->Robot();
    }
  };
  const QSize phone = app.window.size();
  for (int change = 1; change <= 3; ++change) {
    // The heights are 12, 24 and 36 above the first one, so each resize is a real change.
    app.finger.Resize(phone + QSize(0, 12 * change));
    EXPECT_FALSE(screen->Robot()) << "the robot goes at once, change " << change;
    step(0.3);
  }
  // The changes come at 0, 0.3 and 0.6 seconds and the loop ends at 0.9. This step reaches 1.5,
  // which is 0.9 after the last change but more than a second after the first two, so a wait that
  // was not started anew would show here.
  step(0.6);
  EXPECT_EQ(builds, 0) << "not within a second of the last change";
  EXPECT_FALSE(screen->Robot());
  // Now 1.2 seconds have passed since the last change, and the single build is due.
  step(0.3);
  EXPECT_EQ(builds, 1);
  ASSERT_TRUE(screen->Robot());
  step(2);
  EXPECT_EQ(builds, 1) << "the earlier changes build nothing later";
  EXPECT_NE(screen->SpeachUpdateAnimation(), Anim::NONE) << "the new robot went to work";
}

// Goes through both kinds of device with a balance of six and of seven digits before the point,
// each in an app of its own.
TEST(ChildScreenHeader, ALongBalanceStaysWholeAndTheButtonsStayOnTheCard) {
  for (const DeviceKind kind : {DeviceKind::Phone, DeviceKind::Tablet}) {
    for (const char* total : {"999999.99", "9999999.99"}) {
      RunningApp app(LocalService::Content::Sample, Options{.device = kind});
      // Added before the start, so that the child is there when the app first loads the family.
      app.service.Do("/addallowance", {{"name", "Ivy"}, {"total", total}});
      app.Start();
      app.finger.Tap("Ivy");
      app.device.Advance(2);
      // The checks below read sizes and places, so the layout has to be up to date.
      app.finger.LayOut();
      const auto* screen = qobject_cast<AllowanceScreen*>(app.screens->ContentNavigationPanel->CurrentPanel());
      ASSERT_TRUE(screen);
      // Fits both totals, as 9,999,999.99 ends in the same characters.
      ASSERT_THAT(screen->TotalBalance->Text().toStdString(), testing::HasSubstr("999,999.99"));
      // The card lies three levels above the balance in the item tree; a change to that nesting
      // has to be followed here.
      const QQuickItem* card = screen->TotalBalance->parentItem()->parentItem()->parentItem();
      const QRectF inside = card->mapRectToScene(card->boundingRect());
      // The items have different parents, so their rectangles are compared in the coordinates of
      // the scene.
      const auto rect = [](const QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };
      const std::string where = std::string(kind == DeviceKind::Phone ? "phone " : "tablet ") + total;
      // The implicit width is what the text asks for; an item narrower than that could not show it
      // whole.
      EXPECT_GE(screen->TotalBalance->width(), screen->TotalBalance->implicitWidth()) << where;
      EXPECT_TRUE(inside.contains(rect(screen->TotalBalance))) << where;
      EXPECT_TRUE(inside.contains(rect(screen->AccountGoalsButton))) << where;
      EXPECT_TRUE(inside.contains(rect(screen->Edit))) << where;
      EXPECT_FALSE(rect(screen->TotalBalance).intersects(rect(screen->AccountGoalsButton))) << where;
    }
  }
}

}  // namespace
}  // namespace kelvo
