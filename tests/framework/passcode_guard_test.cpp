/*
 * Checks who has to type a passcode, both before a guarded action runs and when the app comes back
 * from a pause. A guarded action is either run at once or held behind a passcode screen, which the
 * tests answer through Asking(). After a pause the screen manager closes the lock and, if a
 * restricted screen is open, asks again; a wrong code or a cancel then closes that screen and all
 * above it. The lock and the passcode switch live in shared singletons, so the tests set them
 * before the step that depends on them.
 */
#include "bars_fixture.h"
#include "screens/framework/alert_screen.h"

namespace kelvo {
namespace {

using Bar = BaseScreen::NavigationBarType;
using Type = PasscodeScreenSettings::PasscodeType;
using testing::ElementsAre;

const RequiredAccess kParent{.parent = true};
const RequiredAccess kChild{.child = true};

// Offers screens with different needs: two ask for the parent, one for the child, and the others
// for nobody, so a test can put a free screen under or over a restricted one. The notice of a new
// version is marked to stay through a pause.
struct PasscodeGuard : BarsTest {
  PasscodeGuard() {
    Offer(PanelScreens::Allowances, {.bar = Bar::None, .titleKey = "BOTTOM_PANEL_ALLOWANCES"});
    Offer(PanelScreens::Settings, {.bar = Bar::None, .titleKey = "BOTTOM_PANEL_SETTINGS", .access = kParent});
    Offer(PanelScreens::Allowance, {.bar = Bar::Back});
    Offer(PanelScreens::Approve, {.bar = Bar::Back, .access = kParent});
    Offer(PanelScreens::Ledger, {.bar = Bar::Back});
    Offer(PanelScreens::SpendReward, {.bar = Bar::Back, .access = kChild});
    Offer(PanelScreens::NewVersion, {.bar = Bar::Disable, .staysThroughReauth = true});
  }

  // Guards an action and notes how it ends.
  void Guard(int childKey, bool parentalRequired) {
    screens->DoWithPermission([this] { heard << "granted"; }, [this] { heard << "denied"; }, "For Mia", childKey,
                              parentalRequired);
  }
  void Unlock() { ProfileManager::Instance().Unlock(QString("1234")); }
  // Mia's screen on the content panel, and what it opened.
  void OpenChild(std::initializer_list<PanelScreens> above) {
    // Selecting the child brings the Allowance screen to the content panel, which is why it is at
    // the bottom of the stacks checked below. It gets a second to settle before the others are
    // pushed over it.
    AllowancesManager::Instance().SetSelectedAllowance(1, true);
    device.Advance(1);
    for (const PanelScreens type : above) screens->ShowScreenOnContentPanel(type, ShowType::Right, false);
  }
  // Lists the screen types from the bottom of the stack to its top.
  std::vector<PanelScreens> Stack(const NavigationController* stack) const {
    std::vector<PanelScreens> types;
    for (const auto* entry : stack->PushedPanels())
      types.push_back(BaseScreen::FromTransform(entry->Panel())->ScreenType());
    return types;
  }
  QStringList Take() { return std::exchange(heard, {}); }

  QStringList heard;
};

TEST_F(PasscodeGuard, AnActionRunsAtOnceWhenNoPasscodeIsNeededAndElseAsksTheRightOne) {
  // The cases follow one rule: a passcode is asked for if the lock is closed, passcodes are on,
  // and either the parent is required or the child has a code. Child 1 has a code, child 2 has
  // none. A child with a code is asked for by name; otherwise the parent's passcode is wanted.
  const struct {
    const char* why;
    bool locked;
    bool passcodes;
    int child;
    bool parental;
    std::optional<Type> asked;
  } cases[] = {
      {"open lock", false, true, 1, true, {}},
      {"passcodes off", true, false, 1, true, {}},
      {"no child, parent not needed", true, true, -1, false, {}},
      {"a child without a passcode, parent not needed", true, true, 2, false, {}},
      {"a child without a passcode", true, true, 2, true, Type::Enter},
      {"no child", true, true, -1, true, Type::Enter},
      {"a child with a passcode", true, true, 1, false, Type::EnterChild},
  };
  for (const auto& [why, locked, passcodes, child, parental, asked] : cases) {
    SCOPED_TRACE(why);
    // Locking first gives each case the same start, whatever lock the case before it left behind.
    ProfileManager::Instance().Lock();
    if (!locked) Unlock();
    LocalDataKeeper::Instance().SetIsPasscodeEnable(passcodes);
    Guard(child, parental);
    if (!asked) {
      EXPECT_THAT(Take(), ElementsAre("granted"));
      EXPECT_EQ(Asking(), nullptr);
      continue;
    }
    ASSERT_NE(Asking(), nullptr);
    // While the question is open, neither of the two actions may have run.
    EXPECT_THAT(heard, testing::IsEmpty());
    const PasscodeScreenSettings& settings = Asking()->Asked();
    EXPECT_EQ(settings.Type, *asked);
    EXPECT_EQ(settings.ExtraMessage, "For Mia");
    EXPECT_EQ(settings.ChildName, *asked == Type::EnterChild ? "Mia" : "");
    Asking()->Cancel();
    EXPECT_THAT(Take(), ElementsAre("denied"));
  }
}

TEST_F(PasscodeGuard, AChildsPasscodeOpensTheActionButNotTheLock) {
  Guard(1, true);
  Asking()->Enter("7777");
  EXPECT_THAT(Take(), ElementsAre("granted"));
  EXPECT_TRUE(Locked());
  // The lock is still closed after the child's code, so the same action has to ask again; now the
  // parent's code is tried on the same question.
  Guard(1, true);
  Asking()->Enter("1234");
  EXPECT_THAT(Take(), ElementsAre("granted"));
  EXPECT_FALSE(Locked()) << "the parental passcode opens the lock too";

  // The parent's code has just opened the lock. Without closing it again the next action would run
  // at once and there would be no screen to answer.
  ProfileManager::Instance().Lock();
  // With -1 no child is named, so 7777, which passed for child 1 above, has nothing to match.
  Guard(-1, true);
  Asking()->Enter("7777");
  EXPECT_THAT(Take(), ElementsAre("denied")) << "a child's passcode opens only what that child may open";
  Guard(-1, true);
  Guard(-1, true);
  EXPECT_EQ(screens->ScreenNavigationPanel->PanelCount(), 2) << "a second guarded action asks over the first";
}

TEST_F(PasscodeGuard, AfterAPauseAWrongPasscodeClosesTheRestrictedScreenAndWhatItOpened) {
  Unlock();
  // Allowance lies at the bottom, then Approve, which needs the parent, then Ledger, which needs
  // nobody. The wrong code takes away Approve and also Ledger, since Ledger was opened from behind
  // the restriction.
  OpenChild({PanelScreens::Approve, PanelScreens::Ledger});
  screens->HandleReauthAfterApplicationUnpaused();
  EXPECT_TRUE(Locked());
  ASSERT_NE(Asking(), nullptr);
  EXPECT_EQ(Asking()->Asked().Type, Type::Enter);
  Asking()->Enter("0000");
  device.Advance(1);
  EXPECT_THAT(Stack(screens->ContentNavigationPanel), ElementsAre(PanelScreens::Allowance));
  EXPECT_TRUE(screens->ContentPanelVisible());

  // The first half left the lock closed, so it is opened again to start from the same state as a
  // parent at work.
  Unlock();
  screens->ShowScreenOnContentPanel(PanelScreens::Approve, ShowType::Right, false);
  screens->HandleReauthAfterApplicationUnpaused();
  Asking()->Enter("1234");
  device.Advance(1);
  EXPECT_THAT(Stack(screens->ContentNavigationPanel), ElementsAre(PanelScreens::Allowance, PanelScreens::Approve))
      << "the right one leaves everything open";
  EXPECT_FALSE(Locked());
}

TEST_F(PasscodeGuard, AfterAPauseACancelOnSettingsGoesBackToTheChildrenAndMarksTheirTab) {
  Unlock();
  screens->ShowTabScreen(PanelScreens::Settings);
  device.Advance(1);
  screens->HandleReauthAfterApplicationUnpaused();
  Asking()->Cancel();
  device.Advance(1);
  EXPECT_THAT(Stack(screens->MainNavigationPanel), ElementsAre(PanelScreens::Allowances));
  EXPECT_EQ(screens->MainTabbarPanel->SelectedTabPanelScreenType(), PanelScreens::Allowances);

  Unlock();
  finger.Tap("Settings");
  device.Advance(1);
  // This time the children's tab lies under Settings, so the cancel has just to uncover it. In the
  // first half Settings was shown directly.
  ASSERT_THAT(Stack(screens->MainNavigationPanel), ElementsAre(PanelScreens::Allowances, PanelScreens::Settings));
  screens->HandleReauthAfterApplicationUnpaused();
  Asking()->Cancel();
  device.Advance(1);
  EXPECT_THAT(Stack(screens->MainNavigationPanel), ElementsAre(PanelScreens::Allowances));
  EXPECT_EQ(screens->MainTabbarPanel->SelectedTabPanelScreenType(), PanelScreens::Allowances)
      << "the tab on top is marked";
  finger.Tap("Settings");
  EXPECT_NE(Asking(), nullptr) << "so that Settings can be opened again";
}

TEST_F(PasscodeGuard, AfterAPauseWithTheLockClosedOnlyAChildRestrictedScreenAsksAgain) {
  Unlock();
  OpenChild({PanelScreens::Approve});
  // With the lock closed before the pause, Approve alone doesn't bring up the question.
  ProfileManager::Instance().Lock();
  screens->HandleReauthAfterApplicationUnpaused();
  EXPECT_EQ(Asking(), nullptr) << "a closed lock already keeps the parent's screens";

  // SpendReward needs the child, whose access doesn't hang on the parent's lock, so this screen
  // does bring it up.
  screens->ShowScreenOnContentPanel(PanelScreens::SpendReward, ShowType::Right, false);
  screens->HandleReauthAfterApplicationUnpaused();
  ASSERT_NE(Asking(), nullptr);
  EXPECT_EQ(Asking()->Asked().Type, Type::EnterChild);
  EXPECT_EQ(Asking()->Asked().ChildPK, 1);
  Asking()->Cancel();
  device.Advance(1);
  // SpendReward caused the question, but Approve below it is restricted too. Closing starts from
  // the lowest such screen, so both go and Allowance stays.
  EXPECT_THAT(Stack(screens->ContentNavigationPanel), ElementsAre(PanelScreens::Allowance))
      << "the lowest restricted screen goes, with all above it";
}

TEST_F(PasscodeGuard, ASecondPauseAsksAgainWhileThePasscodeScreenWaitsUnanswered) {
  Unlock();
  screens->ShowTabScreen(PanelScreens::Settings);
  device.Advance(1);
  screens->HandleReauthAfterApplicationUnpaused();
  ASSERT_NE(Asking(), nullptr);
  // The first pause has closed the lock. If the second one judged by the lock alone it would ask
  // nothing, and Settings would stay open without an answer.
  screens->HandleReauthAfterApplicationUnpaused();
  ASSERT_NE(Asking(), nullptr) << "the lock is closed by now, but Settings is still open";
  // The new question takes the place of the old one. Two guarded actions, by contrast, put two
  // passcode screens on the stack.
  EXPECT_EQ(screens->ScreenNavigationPanel->PanelCount(), 1);
  Asking()->Cancel();
  device.Advance(1);
  EXPECT_THAT(Stack(screens->MainNavigationPanel), ElementsAre(PanelScreens::Allowances));
}

TEST_F(PasscodeGuard, APauseTakesTheOverlaysAwayButNotTheNoticeThatTheAppMustBeUpdated) {
  Unlock();
  screens->ShowTabScreen(PanelScreens::Settings);
  screens->ShowScreenFullScreen(PanelScreens::NewVersion, ShowType::Over, false);
  screens->ShowLoadingScreen();
  auto alert = std::make_shared<AlertScreenSettings>();
  alert->Title = "Saved";
  screens->ShowAlert(alert);
  device.Advance(1);
  screens->HandleReauthAfterApplicationUnpaused();
  // The alert is gone from the stack, the notice is kept, and the passcode screen stands over it.
  EXPECT_THAT(Stack(screens->ScreenNavigationPanel),
              ElementsAre(PanelScreens::NewVersion, PanelScreens::PasscodeEntry));
  EXPECT_FALSE(screens->IsLoadingScreenShowing());
  Asking()->Enter("1234");
  device.Advance(1);
  EXPECT_THAT(Stack(screens->ScreenNavigationPanel), ElementsAre(PanelScreens::NewVersion));

  // Showing the loading screen is counted. The pause resets the count to 0, so one more show makes
  // 1 and one hide brings it back to 0. Had the first show still counted, the hide would go from 2
  // to 1 and the loading screen would stay up.
  screens->ShowLoadingScreen();
  screens->HandleReauthAfterApplicationUnpaused();
  screens->ShowLoadingScreen();
  screens->HideLoadingScreen();
  EXPECT_FALSE(screens->IsLoadingScreenShowing()) << "the count started again from nothing";
}

TEST_F(PasscodeGuard, WithPasscodesOffAPauseLocksButAsksNothing) {
  Unlock();
  LocalDataKeeper::Instance().SetIsPasscodeEnable(false);
  OpenChild({PanelScreens::Approve});
  screens->HandleReauthAfterApplicationUnpaused();
  EXPECT_EQ(Asking(), nullptr);
  EXPECT_TRUE(Locked());
  // Without an answer to wait for, the restricted screen stays open even though the lock is
  // closed.
  EXPECT_THAT(Stack(screens->ContentNavigationPanel), ElementsAre(PanelScreens::Allowance, PanelScreens::Approve));
}

}  // namespace
}  // namespace kelvo
