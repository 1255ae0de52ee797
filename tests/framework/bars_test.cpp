/*
 * Drives the screen manager's top bars, tab bar, lock and panels with taps, keys and resizes, and
 * compares what a user would see. Tests offer probe screens with chosen traits, show them on the
 * main or content stack, and step a simulated clock to look at slides before, during and after
 * they run. A checked state therefore depends on how far the clock has been advanced: bar contents
 * change at once, while positions and panel counts settle after the slide. Profile, lock and local
 * settings are shared through singletons.
 */
#include "bars_fixture.h"
#include "controls/edge_slider.h"
#include "platform/screen_metrics.h"
#include "screens/framework/alert_screen.h"
#include "screens/framework/loading_screen.h"
#include "screens/framework/lock_button.h"
#include "screens/framework/screen_filling_panel.h"

namespace kelvo {
namespace {

using Bar = BaseScreen::NavigationBarType;
using testing::ElementsAre;

// Bar::None still gives a bar with title, help and lock, just no way back; Bar::Disable is the one
// that leaves it empty. The title key shows as "Children".
const BarProbe::Traits kChildren{.bar = Bar::None, .titleKey = "BOTTOM_PANEL_ALLOWANCES"};
const BarProbe::Traits kSettings{.bar = Bar::None, .titleKey = "BOTTOM_PANEL_SETTINGS"};

// 0 is hidden, 1 is fully in, and values between are a slide under way.
double Showing(const TopPanel* bar) { return bar->Slider->Showing(); }
double Showing(const TabbarPanel* bar) { return bar->Slider->Showing(); }

// What the bar shows, as the buttons a user sees and the title.
QStringList Seen(const TopPanel* bar) {
  // The order is fixed here and not taken from the layout: Back, Cancel, Extra, Help, then lock
  // and title. Expected lists must keep to it.
  QStringList seen;
  for (const Button* button : {bar->Back, bar->Cancel, bar->Extra, bar->Help}) {
    // In Qt Quick an item inside a hidden parent isn't visible either, so an emptied bar lists
    // nothing even if its buttons keep their own flags.
    if (button->isVisible()) seen << button->Text();
  }
  if (bar->Lock->isVisible()) seen << "lock";
  if (!bar->Title->Text().isEmpty()) seen << "title " + bar->Title->Text();
  return seen;
}

TEST_F(BarsTest, TheMainBarFollowsPushesAndPopsAndSlidesAwayForAScreenWithoutOne) {
  Offer(PanelScreens::Allowances, kChildren);
  Offer(PanelScreens::Ledger, {.bar = Bar::Back, .titleKey = "BOTTOM_PANEL_FEEDBACK", .lock = false});
  Offer(PanelScreens::Graph, {.bar = Bar::Disable});
  TopPanel* bar = screens->MainTopPanel;
  EXPECT_EQ(Showing(bar), 0) << "no screen, no bar";
  EXPECT_THAT(Seen(bar), testing::IsEmpty());

  screens->ShowTabScreen(PanelScreens::Allowances);
  EXPECT_THAT(Seen(bar), ElementsAre("Help", "lock", "title Children"));
  // The slide takes half a second: at 0.25 the bar is partway, and the 0.3 below brings the total
  // to 0.55, just past its end.
  device.Advance(0.25);
  EXPECT_GT(Showing(bar), 0);
  EXPECT_LT(Showing(bar), 1) << "it slides in along with the screen";
  device.Advance(0.3);
  EXPECT_EQ(Showing(bar), 1);

  screens->ShowScreenOnMainPanel(PanelScreens::Ledger, ShowType::Right, true);
  EXPECT_THAT(Seen(bar), ElementsAre("Back", "Help", "title Feedback")) << "the bar changes as the push begins";
  device.Advance(1);
  finger.Tap(bar->Back);
  // Checked before the clock moves, because the bar changes as the pop begins; the panel count is
  // read after the slide, when the old screen is gone.
  EXPECT_THAT(Seen(bar), ElementsAre("Help", "lock", "title Children"));
  device.Advance(1);
  EXPECT_EQ(screens->MainNavigationPanel->PanelCount(), 1);

  screens->ShowScreenOnMainPanel(PanelScreens::Graph, ShowType::Right, true);
  EXPECT_THAT(Seen(bar), testing::IsEmpty());
  device.Advance(0.25);
  EXPECT_GT(Showing(bar), 0);
  EXPECT_LT(Showing(bar), 1) << "it slides away over half a second";
  device.Advance(0.3);
  EXPECT_EQ(Showing(bar), 0);
  // The lower edge of the sliding part has to be at or above the top of the window.
  EXPECT_LE(bar->Slider->Slider->mapToScene({0, bar->Slider->Slider->height()}).y(), 0) << "out of sight";

  // The empty bar has no Back to tap, but the key still goes back.
  finger.Key(Qt::Key_Escape);
  device.Advance(1);
  EXPECT_EQ(Showing(bar), 1) << "the screen below brings it back";
  EXPECT_THAT(Seen(bar), ElementsAre("Help", "lock", "title Children"));
}

TEST_F(BarsTest, OnAPhoneTheOnlyContentScreenHasItsBackAndTheBarStaysForAScreenWithoutOne) {
  // The extra text here is empty but not null, unlike the default, and must hide the button just
  // the same.
  Offer(PanelScreens::Allowance, {.bar = Bar::Back, .titleKey = "BOTTOM_PANEL_ALLOWANCES", .extra = ""});
  Offer(PanelScreens::Graph, {.bar = Bar::Disable});
  TopPanel* bar = screens->ContentTopPanel;
  // Unlike the main bar, the content bar is in place before there is a screen.
  EXPECT_EQ(Showing(bar), 1);
  EXPECT_FALSE(bar->AutoHideBack());
  screens->ShowScreenAloneOnContentPanel(PanelScreens::Allowance, ShowType::Right, true, true);
  device.Advance(1);
  EXPECT_THAT(Seen(bar), ElementsAre("Back", "Help", "lock", "title Children"));
  EXPECT_FALSE(bar->Extra->isVisible()) << "no text, no extra button";

  screens->ShowScreenOnContentPanel(PanelScreens::Graph, ShowType::Right, true);
  device.Advance(1);
  EXPECT_THAT(Seen(bar), testing::IsEmpty());
  EXPECT_EQ(Showing(bar), 1) << "the content bar stays, empty";

  finger.Key(Qt::Key_Escape);
  device.Advance(1);
  finger.Tap(bar->Back);
  device.Advance(2);
  // Back takes the last screen off and the panel with it, since on a phone the main panel lies
  // behind.
  EXPECT_EQ(screens->ContentNavigationPanel->PanelCount(), 0);
  EXPECT_FALSE(screens->ContentPanelVisible()) << "Back on the only screen slides the panel away";
}

// The kind of device has to be chosen in the constructor, as the stage and screen manager are
// built from it before a test body runs.
struct BarsOnATablet : BarsTest {
  BarsOnATablet() : BarsTest(DeviceKind::Tablet) {}
};

TEST_F(BarsOnATablet, BesideTheMainPanelTheOnlyContentScreenHasNoWayBackUnlessItMayGoToNothing) {
  Offer(PanelScreens::Allowance, {.bar = Bar::Back, .titleKey = "BOTTOM_PANEL_ALLOWANCES"});
  Offer(PanelScreens::Chores, {.bar = Bar::Cancel, .titleKey = "BOTTOM_PANEL_SETTINGS", .backToNothing = true});
  Offer(PanelScreens::Ledger, {.bar = Bar::Back, .titleKey = "BOTTOM_PANEL_FEEDBACK"});
  TopPanel* bar = screens->ContentTopPanel;
  EXPECT_TRUE(bar->AutoHideBack());
  NavigationController* content = screens->ContentNavigationPanel;

  // The sole screen asks for a Back bar, but with AutoHideBack on the button is left out: there is
  // nothing below to return to.
  screens->ShowScreenAloneOnContentPanel(PanelScreens::Allowance, ShowType::Right, false, true);
  EXPECT_THAT(Seen(bar), ElementsAre("Help", "lock", "title Children"));
  screens->ShowScreenOnContentPanel(PanelScreens::Ledger, ShowType::Right, true);
  EXPECT_THAT(Seen(bar), ElementsAre("Back", "Help", "lock", "title Feedback")) << "a second screen can go back";
  device.Advance(1);
  finger.Tap(bar->Back);
  device.Advance(1);
  EXPECT_THAT(Seen(bar), ElementsAre("Help", "lock", "title Children"));

  // Showing a screen alone replaces the stack, so the count is 1 again after the slide. Cancel is
  // kept even so, because this screen allows going back to nothing.
  screens->ShowScreenAloneOnContentPanel(PanelScreens::Chores, ShowType::Right, true, true);
  device.Advance(1);
  ASSERT_EQ(content->PanelCount(), 1);
  EXPECT_THAT(Seen(bar), ElementsAre("Cancel", "Help", "lock", "title Settings"));
  finger.Tap(bar->Cancel);
  device.Advance(1);
  EXPECT_EQ(content->PanelCount(), 0) << "a screen that may go to nothing goes";
  EXPECT_TRUE(screens->ContentPanelVisible()) << "and the panel stays";
  EXPECT_THAT(Seen(bar), testing::IsEmpty());
}

TEST_F(BarsOnATablet, ATurnToPortraitShowsTheMainStackAgainWhileAResizeOnlyFitsThePanels) {
  Offer(PanelScreens::Allowances, kChildren);
  Offer(PanelScreens::Allowance, {.bar = Bar::Back, .titleKey = "BOTTOM_PANEL_ALLOWANCES"});
  screens->ShowTabScreen(PanelScreens::Allowances);
  // Selecting Mia is what brings up the content screen here; the test shows none itself.
  AllowancesManager::Instance().SetSelectedAllowance(1, true);
  device.Advance(1);
  BarProbe* child = Top(screens->ContentNavigationPanel);
  ASSERT_NE(child, nullptr);
  // Marks the screen as edited, so that losing it in the resize would mean losing work.
  child->SetChangesMade(true);
  EXPECT_EQ(screens->MainPanel->width(), ScreenManager::kTabletMainPanelWidth);

  // Still wider than it is high, so the two panels stay side by side and are just fitted to the
  // new width.
  finger.Resize({1000, 800});
  device.Advance(1);
  EXPECT_EQ(Top(screens->ContentNavigationPanel), child) << "a mere resize keeps the child's screen and its edits";
  EXPECT_TRUE(screens->ContentPanelVisible());
  EXPECT_EQ(screens->ContentPanel->x() + screens->ContentPanel->width(), screens->SafeAreaPanel->width());

  // Now higher than wide. The content panel goes, and with it the selected child, for which -1
  // means none.
  finger.Resize({800, 1120});
  device.Advance(1);
  EXPECT_FALSE(screens->ContentPanelVisible());
  EXPECT_EQ(AllowancesManager::Instance().SelectedAllowancePk(), -1);
  EXPECT_FALSE(screens->ContentTopPanel->AutoHideBack());
  EXPECT_TRUE(screens->MainNavigationPanel->Visible()) << "the main stack shows again";
  EXPECT_EQ(Top(screens->MainNavigationPanel)->VisibilityState(), BaseScreen::ScreenVisibilityState::Shown);
  EXPECT_EQ(Showing(screens->MainTopPanel), 1);
  // The hidden content panel waits just past the right edge of the main panel.
  EXPECT_EQ(screens->ContentPanel->x(), screens->MainPanel->width());
}

TEST_F(BarsTest, TheExtraButtonActsForTheScreenButNotWhileTheLoadingOverlayIsUp) {
  Offer(PanelScreens::Allowances, {.bar = Bar::None, .titleKey = "BOTTOM_PANEL_ALLOWANCES", .extra = "Edit"});
  screens->ShowTabScreen(PanelScreens::Allowances);
  device.Advance(1);
  BarProbe* screen = Top(screens->MainNavigationPanel);
  finger.Tap("Edit");
  // The tap has given the button the focus, so Space presses it again: two actions in all.
  finger.Key(Qt::Key_Space);
  EXPECT_EQ(screen->extraActions, 2) << "a tap, and a key on the focused button";

  screens->ShowLoadingScreen();
  finger.Key(Qt::Key_Space);
  finger.Tap("Edit");
  // As a screen reader would press it.
  emit screens->MainTopPanel->Extra->Clicked();
  EXPECT_EQ(screen->extraActions, 2) << "nothing gets through while the app waits";
  screens->HideLoadingScreen();
  // The overlay is given its whole fade, and a little more, before the button is tried again.
  device.Advance(LoadingScreen::kFadeTime + 0.1);
  finger.Tap("Edit");
  EXPECT_EQ(screen->extraActions, 3);
}

// Notes the feedback screens that come up, and how.
struct Prompts : StartupPrompts {
  // This and the next two answer no, so that no startup prompt comes up in the middle of the test.
  bool ReviewDue() override { return false; }
  bool FeedbackQuestionAllowed() override { return false; }
  bool TipDue() override { return false; }
  void ShowUnprompted(BaseScreen*, bool unprompted) override { heard << (unprompted ? "prompted" : "unprompted"); }
  QStringList heard;
};

TEST_F(BarsTest, TabsSwitchScreensAndSettingsWaitsForTheParentalPasscode) {
  Offer(PanelScreens::Allowances, kChildren);
  Offer(PanelScreens::Settings, kSettings);
  Offer(PanelScreens::FeedbackQuestion, {.bar = Bar::None, .titleKey = "BOTTOM_PANEL_FEEDBACK"});
  Offer(PanelScreens::More, {.bar = Bar::Back});
  Prompts prompts;
  screens->SetStartupPrompts(&prompts);
  TabbarPanel* tabs = screens->MainTabbarPanel;
  NavigationController* main = screens->MainNavigationPanel;
  EXPECT_EQ(Showing(tabs), 0);
  // Before the first tab screen is shown no tab counts as selected.
  EXPECT_EQ(tabs->SelectedTabPanelScreenType(), PanelScreens::Unknown);
  screens->ShowTabScreen(PanelScreens::Allowances);
  device.Advance(1);
  EXPECT_EQ(Showing(tabs), 1);
  EXPECT_EQ(tabs->SelectedTabPanelScreenType(), PanelScreens::Allowances);

  finger.Tap("Settings");
  ASSERT_NE(Asking(), nullptr);
  EXPECT_EQ(Asking()->Asked().Type, PasscodeScreenSettings::PasscodeType::Enter);
  // The probe closes itself and then reports failure, so the selection has to stay where it was.
  Asking()->Enter("9999");
  device.Advance(1);
  EXPECT_EQ(Top(main)->ScreenType(), PanelScreens::Allowances) << "a wrong passcode stays with the children";
  EXPECT_EQ(tabs->SelectedTabPanelScreenType(), PanelScreens::Allowances);

  finger.Tap("Settings");
  Asking()->Enter("1234");
  device.Advance(1);
  EXPECT_EQ(Top(main)->ScreenType(), PanelScreens::Settings);
  EXPECT_TRUE(tabs->Settings->IsSelected());
  EXPECT_FALSE(tabs->Allowances->IsSelected());
  // The passcode asked for by the tab opens the lock for the whole app, not just for this screen.
  EXPECT_FALSE(Locked());
  finger.Tap("Settings");
  EXPECT_EQ(Asking(), nullptr);
  // The two are Allowances and Settings; a second tap on the selected tab neither asks again nor
  // pushes a copy.
  EXPECT_EQ(main->PanelCount(), 2) << "the selected tab does nothing";

  finger.Tap("Feedback");
  device.Advance(1);
  EXPECT_EQ(Top(main)->ScreenType(), PanelScreens::FeedbackQuestion);
  EXPECT_THAT(prompts.heard, ElementsAre("unprompted"));
  screens->ShowScreenOnMainPanel(PanelScreens::More, ShowType::Right, true);
  device.Advance(1);
  EXPECT_EQ(Showing(tabs), 0) << "only tab screens have the bar";
  finger.Key(Qt::Key_Escape);
  device.Advance(1);
  finger.Tap("Children");
  device.Advance(1);
  EXPECT_EQ(Top(main)->ScreenType(), PanelScreens::Allowances);
  // Allowances, Settings and FeedbackQuestion. The fourth screen was popped by the key, and
  // Children brought the first one forward instead of making another.
  EXPECT_EQ(main->PanelCount(), 3) << "the tab screens live on";

  LocalDataKeeper::Instance().SetIsHideParentalControls(true);
  // The lock was opened by the passcode above. Closing it with the controls set to hidden is what
  // slides the tabs away.
  ProfileManager::Instance().Lock();
  device.Advance(1);
  EXPECT_EQ(Showing(tabs), 0) << "parental controls are hidden behind the closed lock";
}

TEST_F(BarsTest, AllTabLabelsTakeTheSizeOfTheOneThatFitsLeast) {
  TabbarPanel* tabs = screens->MainTabbarPanel;
  tabs->Feedback->SetText("Tell us what you think of Kelvo");
  // Changing the text alone isn't relied on to size the labels; the bar is marked dirty and does
  // it in the next frame.
  tabs->SetDirty();
  device.RunFrames(1);
  const int size = tabs->Feedback->TextFontSize();
  // Allowances could take a larger size by itself but is held down to that of the long label.
  EXPECT_LT(size, tabs->Allowances->getBestFitFontSize());
  EXPECT_EQ(tabs->Allowances->TextFontSize(), size);
  EXPECT_EQ(tabs->Settings->TextFontSize(), size);

  // The event sets the labels from the translations again, which removes the long text. The common
  // size must then grow, not stay at the smallest it has been.
  screens->SendLanguageChangedEvent();
  device.RunFrames(2);
  EXPECT_GT(tabs->Feedback->TextFontSize(), size) << "new labels are sized again";
  EXPECT_EQ(tabs->Allowances->TextFontSize(), tabs->Feedback->TextFontSize());
}

TEST_F(BarsTest, TheLockClosesAnOpenLockAndAsksThePasscodeToOpenIt) {
  Offer(PanelScreens::Allowances, kChildren);
  screens->ShowTabScreen(PanelScreens::Allowances);
  device.Advance(1);
  LockButton* lock = screens->MainTopPanel->Lock;
  EXPECT_EQ(lock->CurrentLook(), LockButton::Look::Locked);

  finger.Tap(lock);
  ASSERT_NE(Asking(), nullptr);
  EXPECT_EQ(Asking()->Asked().Type, PasscodeScreenSettings::PasscodeType::Enter);
  Asking()->Cancel();
  // Cancelling ends in the failure action, which leaves the lock closed.
  EXPECT_TRUE(Locked());
  finger.Tap(lock);
  Asking()->Enter("1234");
  EXPECT_FALSE(Locked());

  // A set drops repeats, so the comparison demands that both unlocked looks occur and no other
  // look does, whichever of them comes first.
  QSet<LockButton::Look> looks;
  for (int beat = 0; beat < 4; ++beat) {
    device.Advance(0.55);
    looks << lock->CurrentLook();
  }
  EXPECT_EQ(looks, (QSet{LockButton::Look::UnlockedQuiet, LockButton::Look::UnlockedBright})) << "it flashes";
  LocalDataKeeper::Instance().SetDontFlashLockEnable(true);
  // As long as two of the beats above, so a lock that still flashed would have had time to change.
  device.Advance(1.1);
  EXPECT_EQ(lock->CurrentLook(), LockButton::Look::UnlockedQuiet);

  finger.Tap(lock);
  EXPECT_TRUE(Locked());
  EXPECT_EQ(lock->CurrentLook(), LockButton::Look::Locked);
  // Closing the lock needs no passcode; just opening it asks.
  EXPECT_EQ(Asking(), nullptr);

  LocalDataKeeper::Instance().SetIsPasscodeEnable(false);
  finger.Tap(lock);
  // The alert slides in, so its text is looked for after the slide.
  device.Advance(AlertScreen::kSlideTime + 0.1);
  EXPECT_THAT(finger.Texts(), testing::Contains("No parental lock")) << "without passcodes there is no lock";
  EXPECT_TRUE(Locked());
}

// A phone with a notch of 60 pixels and an Android navigation bar of 40, over a safe area 10 pixels from the bottom.
TEST(BarsInsets, TheBarsHideBeyondTheSafeAreaAndAFillingPanelCoversTheWholeCanvas) {
  Stage stage;
  const Services services;
  // Insets and the bar height are set before the screen root is made, so its first layout already
  // has them.
  ScreenMetrics::Instance().safeAreaInsets = QMargins(0, 60, 0, 10);
  stage.device.Android().answers["getNavigationBarHeight"] = 40;
  auto* screens = Templates::Make<ScreenManager>("Framework/ScreenRoot", stage.window.Canvas());
  stage.finger.LayOut();
  // Insets are given in window pixels but the layout works in canvas units; this is the factor
  // between them.
  const double units = stage.window.Canvas()->height() / stage.window.height();
  const QMarginsF insets = screens->SafeAreaPanelInsets();
  EXPECT_DOUBLE_EQ(insets.top(), 60 * units);
  // The larger of the two counts, 40 against 10, and not their sum of 50.
  EXPECT_DOUBLE_EQ(insets.bottom(), 40 * units) << "raised above the navigation bar";
  EXPECT_EQ(screens->SafeAreaPanel->y(), insets.top());

  const QQuickItem* topFace = screens->MainTopPanel->Slider->Slider;
  // Measured against the whole screen, not the safe area: a bar moved up by its own height alone
  // would still show in the strip of 60 pixels beside the notch.
  EXPECT_DOUBLE_EQ(topFace->mapToItem(screens, {0, topFace->height()}).y(), 0) << "hidden above the notch too";
  const QQuickItem* tabFace = screens->MainTabbarPanel->Slider->Slider;
  EXPECT_DOUBLE_EQ(tabFace->mapToItem(screens, {0, 0}).y(), screens->height()) << "and below the navigation bar";

  auto* filling = stage.Show<ScreenFillingPanel>("import Kelvo.Framework; ScreenFillingPanel {}");
  // Its parent lies inside the safe area, so to cover the canvas the panel has to reach beyond
  // that parent.
  filling->setParentItem(screens->MainPanel);
  EXPECT_EQ(filling->mapRectToItem(stage.window.Canvas(), {{}, filling->size()}),
            QRectF({}, stage.window.Canvas()->size()));
  // The canvas size is read anew after the resize, so the panel must follow it and not keep its
  // first size.
  stage.finger.Resize({400, 760});
  EXPECT_EQ(filling->mapRectToItem(stage.window.Canvas(), {{}, filling->size()}),
            QRectF({}, stage.window.Canvas()->size()));
}

}  // namespace
}  // namespace kelvo
