/*
 * Checks how the screen manager stacks, covers, revisits and pops screens, by standing probe
 * screens in for real ones and comparing the steps they write down. Offer registers a factory for
 * a probe, a show call makes the probe and puts it on a stack, and its hooks append lines such as
 * "own1 view" to the fixture's heard list, which Take hands over and empties. The main and content
 * stacks carry ordinary screens, while alerts, the loading overlay and the notice banner go on the
 * full-screen stack above them. Slides and fades follow the device's clock, so a test advances it
 * before checking what they leave behind.
 */
#include "screens/framework/screen_manager.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>

#include "controls/label.h"
#include "controls/theme.h"
#include "core/local_data_keeper.h"
#include "screens/framework/alert_screen.h"
#include "screens/framework/loading_screen.h"
#include "support/stage.h"

namespace kelvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A screen that writes down its steps. `loads` decides where its data comes from.
class Probe : public BaseScreen {
 public:
  // Own makes ViewHasData true and Held makes AppHasDataForView true. Loaded leaves both false,
  // which is what sends the screen to LoadData.
  enum class Data { Own, Held, Loaded };

  Probe(QString name, PanelScreens type, QStringList& heard, Data data = Data::Own)
      : m_type(type), m_data(data), m_heard(heard) {
    setObjectName(name);
  }

  PanelScreens ScreenType() const override { return m_type; }
  using BaseScreen::SetChangesMade;

  // Keeps the answer to the latest LoadData, so a test decides when the load ends and whether it
  // succeeded. A further LoadData replaces it.
  Callback<bool> pendingLoad;
  bool saveClearsChanges = true;

 protected:
  void SetLocalization() override { Hear("texts"); }
  void SetViewData() override { Hear("data"); }
  void CreateView() override { Hear("view"); }
  void ClearViewData() override { Hear("cleared"); }
  bool ViewHasData() const override { return m_data == Data::Own; }
  bool AppHasDataForView() const override { return m_data == Data::Held; }
  void LoadData(bool background, Callback<bool> callback) override {
    Hear(background ? "load in the background" : "load");
    pendingLoad = callback;
  }
  void SaveChanges(Callback<> onSaved) override {
    Hear("save");
    // With saveClearsChanges off, onSaved still runs but the screen keeps its changes mark, like a
    // save that did not take. The test on leaving with edits relies on that to keep the screen
    // open.
    if (saveClearsChanges) SetChangesMade(false);
    onSaved();
  }
  void DoPanelPopped() override { Hear("popped"); }

 private:
  // The probes of a test share one list, so the order of steps across different screens can be
  // checked too.
  void Hear(const QString& what) { m_heard << objectName() + " " + what; }

  PanelScreens m_type;
  Data m_data;
  QStringList& m_heard;
};

struct ScreenTest : testing::Test, Stage {
  explicit ScreenTest(DeviceKind kind = DeviceKind::Phone) : Stage(kind) {
    screens = Templates::Make<ScreenManager>("Framework/ScreenRoot", window.Canvas());
    finger.LayOut();
    // Alerts and the loading overlay are made from their real templates, so their buttons and
    // timing are the real ones; the tests add probes for the other screens.
    screens->RegisterTemplate(PanelScreens::Alert, "Framework/AlertScreen");
    screens->RegisterTemplate(PanelScreens::Loading, "Framework/LoadingScreen");
  }

  // Registers a probe screen of this kind; each one made is called `name` followed by a number from 1.
  void Offer(PanelScreens type, const QString& name, Probe::Data data = Probe::Data::Own) {
    // The count goes up when a screen is made, not when it is registered. "cover2" in a list
    // therefore proves that a second screen was built, while "own1" twice means the same one was
    // shown again.
    screens->Register(
        type, [this, type, name, data] { return new Probe(name + QString::number(++made[name]), type, heard, data); });
  }

  // Gives null if the panel on top is not a Probe, so use it on stacks whose screens came from
  // Offer.
  Probe* Top(NavigationController* stack) { return dynamic_cast<Probe*>(stack->CurrentPanel()); }
  QStringList Take() { return std::exchange(heard, {}); }
  // Shows an alert and waits until it has slid in.
  void Alert(const std::shared_ptr<AlertBaseScreenSettings>& settings) {
    screens->ShowAlert(settings);
    device.Advance(AlertScreen::kSlideTime + 0.1);
  }

  LocalDataKeeper settings;
  ScreenManager* screens = nullptr;
  QStringList heard;
  std::map<QString, int> made;
};

// Makes an action that writes one word. It keeps a reference to the list and the bare pointer to
// the word, so both must outlive the action; string literals do.
Callback<> Hear(QStringList& heard, const char* what) {
  return [&heard, what] { heard << what; };
}

TEST_F(ScreenTest, AScreenBuildsItsViewOnceOrEachTimeItShowsByWhereItsDataIs) {
  Offer(PanelScreens::Settings, "own");
  Offer(PanelScreens::More, "held", Probe::Data::Held);
  Offer(PanelScreens::Ledger, "cover");
  NavigationController* main = screens->MainNavigationPanel;
  screens->ShowScreenOnMainPanel(PanelScreens::Settings, ShowType::Over, false);
  screens->ShowScreenOnMainPanel(PanelScreens::Ledger, ShowType::Right, false);
  Top(main)->PopPanel(false);
  // own1 holds its own data, so its second showing sets the texts but does not build the view
  // again. It is shown again before cover1 hears that it was popped.
  EXPECT_THAT(Take(),
              ElementsAre("own1 texts", "own1 view", "cover1 texts", "cover1 view", "own1 texts", "cover1 popped"));

  screens->ShowScreenOnMainPanel(PanelScreens::More, ShowType::Over, false);
  screens->ShowScreenOnMainPanel(PanelScreens::Ledger, ShowType::Right, false);
  Top(main)->PopPanel(false);
  // held1 takes its data from the app, so both showings run texts, data and view in full.
  EXPECT_THAT(Take(), ElementsAre("held1 texts", "held1 data", "held1 view", "cover2 texts", "cover2 view",
                                  "held1 texts", "held1 data", "held1 view", "cover2 popped"));

  screens->SendLanguageChangedEvent();
  device.RunFrames(2);
  // Both screens left on the stack hear of the language, own1 too although held1 covers it.
  EXPECT_THAT(Take(), ElementsAre("own1 texts", "held1 texts")) << "a new language only sets the texts";
  Top(main)->PopPanel(false);
  device.RunFrames(2);
  // Popping held1 shows own1 again, which writes steps of its own; they are dropped so that the
  // last check sees the language change alone.
  Take();
  screens->SendLanguageChangedEvent();
  device.RunFrames(2);
  EXPECT_THAT(Take(), ElementsAre("own1 texts")) << "a popped screen hears of no language";
}

TEST_F(ScreenTest, AScreenWhoseDataMustBeLoadedBuildsOnlyOnceItCame) {
  Offer(PanelScreens::Graph, "graph", Probe::Data::Loaded);
  screens->ShowScreenOnMainPanel(PanelScreens::Graph, ShowType::Over, false);
  Probe* graph = Top(screens->MainNavigationPanel);
  EXPECT_TRUE(graph->LoadingData());
  // A failed load ends the loading state without building the view. UpdateTopScreens then asks
  // again, in the background, and pendingLoad now answers that second request.
  graph->pendingLoad(false);
  EXPECT_FALSE(graph->LoadingData());
  screens->UpdateTopScreens();
  graph->pendingLoad(true);
  EXPECT_THAT(Take(), ElementsAre("graph1 texts", "graph1 load", "graph1 load in the background", "graph1 data",
                                  "graph1 view"));
}

TEST_F(ScreenTest, TheLoadingOverlayCountsItsCallersAndShowsTheScreenBelowAgainAsItGoes) {
  Offer(PanelScreens::Settings, "own");
  screens->ShowScreenOnMainPanel(PanelScreens::Settings, ShowType::Over, false);
  NavigationController* overlays = screens->ScreenNavigationPanel;
  screens->ShowLoadingScreen();
  // Two shows put up one overlay with two callers. The first hide leaves one caller, so the
  // overlay stays; the second hide starts the fade.
  screens->ShowLoadingScreen();
  EXPECT_EQ(overlays->PanelCount(), 1);
  EXPECT_TRUE(InputBlocker::Covers(Top(screens->MainNavigationPanel))) << "the overlay takes every tap";
  screens->HideLoadingScreen();
  EXPECT_TRUE(screens->IsLoadingScreenShowing());
  Take();

  screens->HideLoadingScreen();
  EXPECT_FALSE(screens->IsLoadingScreenShowing());
  EXPECT_EQ(overlays->PanelCount(), 1) << "it fades out first";
  device.Advance(LoadingScreen::kFadeTime + 0.1);
  EXPECT_EQ(overlays->PanelCount(), 0);
  EXPECT_THAT(Take(), ElementsAre("own1 texts")) << "the screen below is shown again";

  // Nothing is showing here. If this hide were counted as -1, the next show would only bring the
  // count back to 0 and no overlay would appear.
  screens->HideLoadingScreen();
  screens->ShowLoadingScreen();
  EXPECT_EQ(overlays->PanelCount(), 1) << "a hide too many is forgotten";
}

TEST_F(ScreenTest, AnAlertTakesOneTapAndRunsItsActionsInOrder) {
  auto alert = std::make_shared<AlertScreenSettings>();
  alert->Title = "Saved";
  alert->Text = "<b>Mia</b> has her money";
  alert->AcceptAction = Hear(heard, "accept");
  alert->PoppedAction = Hear(heard, "popped");
  Alert(alert);
  EXPECT_THAT(finger.Texts(), testing::IsSupersetOf({"Saved", "<b>Mia</b> has her money", "OK"}));
  for (const Label* label : finger.All<Label>(screens->ScreenNavigationPanel->CurrentPanel())) {
    EXPECT_FALSE(label->HasMarkup()) << "a server's message shows as it came: " << label->Text().toStdString();
  }
  // The alert has no DontShowAgainKey, so it does not offer the box.
  EXPECT_EQ(finger.Find("Don't show this again"), nullptr);
  finger.Tap("OK");
  // The second tap comes while the alert is closing and must not run AcceptAction again. That
  // action runs at the tap, PoppedAction once the alert has gone.
  finger.Tap("OK");
  EXPECT_THAT(Take(), ElementsAre("accept"));
  device.Advance(AlertScreen::kCloseTime);
  EXPECT_THAT(Take(), ElementsAre("popped"));
  EXPECT_EQ(screens->ScreenNavigationPanel->PanelCount(), 0);

  auto question = std::make_shared<AlertConfirmationScreenSettings>();
  question->Title = "Delete Leo?";
  question->ConfirmAction = Hear(heard, "yes");
  question->AbortAction = Hear(heard, "no");
  question->PoppedAction = Hear(heard, "popped");
  Alert(question);
  finger.Tap("Yes");
  EXPECT_THAT(heard, IsEmpty()) << "the answer waits until the question has gone";
  device.Advance(AlertScreen::kCloseTime + 0.1);
  // A question turns the order round: PoppedAction runs first, then the answer, so an answer that
  // opens another screen finds the question already gone.
  EXPECT_THAT(Take(), ElementsAre("popped", "yes"));
}

TEST_F(ScreenTest, ASilencedAlertRunsItsDefaultAtOnce) {
  auto alert = std::make_shared<AlertScreenSettings>();
  alert->DontShowAgainKey = static_cast<int>(DontShowAgainKey::LEDGER_ARCHIVED_ITEM);
  alert->AcceptAction = Hear(heard, "accept");
  alert->PoppedAction = Hear(heard, "popped");
  Alert(alert);
  finger.Tap("Don't show this again");
  finger.Tap("OK");
  device.Advance(1);
  EXPECT_TRUE(settings.HasDontShowKey(alert->DontShowAgainKey));
  Take();
  // Called without the Alert helper, which would advance the clock: both actions have to run
  // inside ShowAlert itself, with no panel put up.
  screens->ShowAlert(alert);
  EXPECT_THAT(Take(), ElementsAre("accept", "popped"));
  EXPECT_EQ(screens->ScreenNavigationPanel->PanelCount(), 0);

  auto question = std::make_shared<AlertConfirmationScreenSettings>();
  // This needs a key of its own, since the one silenced above would keep the question from
  // showing.
  question->DontShowAgainKey = static_cast<int>(DontShowAgainKey::USE_BIOMETRIC_FOR_CHILD_PASSCODE);
  question->ConfirmAction = Hear(heard, "yes");
  question->AbortAction = Hear(heard, "no");
  Alert(question);
  finger.Tap("Don't show this again");
  finger.Tap("Yes");
  device.Advance(1);
  EXPECT_THAT(Take(), ElementsAre("yes")) << "ticking the box doesn't change the answer";
  screens->ShowAlert(question);
  EXPECT_THAT(Take(), ElementsAre("no")) << "a silenced question is answered No";
}

TEST_F(ScreenTest, LeavingAScreenWithEditsAsksFirst) {
  Offer(PanelScreens::Settings, "own");
  Offer(PanelScreens::Ledger, "edit");
  NavigationController* main = screens->MainNavigationPanel;
  screens->ShowScreenOnMainPanel(PanelScreens::Settings, ShowType::Over, false);
  // Each round gives the answer, whether the save clears the changes, and whether the screen
  // stays. "No" drops edit1; "Yes" with changes left over keeps edit2; "Yes" with changes cleared
  // then closes that same edit2, so no edit3 is made.
  for (const auto& [answer, clears, stays] :
       {std::tuple{"No", true, false}, {"Yes", false, true}, {"Yes", true, false}}) {
    if (Top(main)->ScreenType() != PanelScreens::Ledger) {
      screens->ShowScreenOnMainPanel(PanelScreens::Ledger, ShowType::Right, false);
    }
    Probe* edit = Top(main);
    edit->SetChangesMade(true);
    edit->saveClearsChanges = clears;
    // Escape acts as the back key in these tests.
    finger.Key(Qt::Key_Escape);
    device.Advance(AlertScreen::kSlideTime + 0.1);
    EXPECT_THAT(finger.Texts(), testing::Contains("Would you like to save your changes?"));
    finger.Tap(answer);
    device.Advance(1);
    EXPECT_EQ(Top(main) == edit, stays) << answer << " " << clears;
  }
  EXPECT_THAT(Take(), testing::IsSupersetOf({"edit1 cleared", "edit1 popped", "edit2 save", "edit2 popped"}));
}

TEST_F(ScreenTest, BackDoesNothingUnderAnOverlayNorToATabScreen) {
  Offer(PanelScreens::Allowances, "home");
  Offer(PanelScreens::Ledger, "ledger");
  screens->ShowTabScreen(PanelScreens::Allowances);
  // The tab screen is the only one on the stack, and back must not empty it.
  finger.Key(Qt::Key_Escape);
  EXPECT_EQ(screens->MainNavigationPanel->PanelCount(), 1);

  screens->ShowScreenOnMainPanel(PanelScreens::Ledger, ShowType::Right, false);
  screens->ShowLoadingScreen();
  finger.Key(Qt::Key_Escape);
  // The ledger on top could have been popped, so a count of 2 shows that the overlay held the key
  // off.
  EXPECT_EQ(screens->MainNavigationPanel->PanelCount(), 2);
  screens->HideLoadingScreen();
  // HideLoadingScreen only starts the fade, so the overlay needs time to go before the key is
  // tried again.
  device.Advance(1);
  finger.Key(Qt::Key_Escape);
  device.Advance(1);
  EXPECT_EQ(screens->MainNavigationPanel->PanelCount(), 1);
}

TEST_F(ScreenTest, BackStillActsUnderTheNoticeBannerButNotUnderAnAlert) {
  Offer(PanelScreens::Ledger, "ledger");
  Offer(PanelScreens::Notification, "banner");
  NavigationController* main = screens->MainNavigationPanel;
  screens->ShowScreenOnMainPanel(PanelScreens::Ledger, ShowType::Right, false);
  // Showing the same type twice this way stacks two ledgers, unlike ShowTabScreen, which brings
  // back the screen it made before. Back thus has a ledger to pop and one to leave.
  screens->ShowScreenOnMainPanel(PanelScreens::Ledger, ShowType::Right, false);
  auto alert = std::make_shared<AlertScreenSettings>();
  alert->Title = "Saved";
  Alert(alert);
  finger.Key(Qt::Key_Escape);
  device.Advance(1);
  EXPECT_EQ(main->PanelCount(), 2) << "an alert closes only through its buttons, and keeps what lies below";
  finger.Tap("OK");
  device.Advance(1);

  screens->ShowScreenFullScreen(PanelScreens::Notification, ShowType::Over, false);
  finger.Key(Qt::Key_Escape);
  device.Advance(1);
  EXPECT_EQ(main->PanelCount(), 1) << "the banner is no modal overlay";
  // The panel still up is the banner: back popped the ledger beneath it and left the banner alone.
  EXPECT_EQ(screens->ScreenNavigationPanel->PanelCount(), 1);
}

TEST_F(ScreenTest, TabScreensAreMadeOnceAndBroughtBackToTheTop) {
  Offer(PanelScreens::Allowances, "home");
  Offer(PanelScreens::Settings, "settings");
  NavigationController* main = screens->MainNavigationPanel;
  QStringList prepared;
  const auto prepare = [&prepared](BaseScreen* screen) { prepared << screen->objectName(); };
  screens->ShowTabScreen(PanelScreens::Allowances, prepare);
  EXPECT_EQ(Top(main)->position(), QPointF(0, 0)) << "the first tab shows in place";
  screens->ShowTabScreen(PanelScreens::Settings, prepare);
  // Settings is already on top, so no screen is made or moved in, yet prepare runs again. It runs
  // for each ShowTabScreen call, not just when the screen is made.
  screens->ShowTabScreen(PanelScreens::Settings, prepare);
  device.Advance(1);
  screens->ShowTabScreen(PanelScreens::Allowances, prepare);
  // Read before the clock moves on, while the slide is still at its start.
  EXPECT_GT(Top(main)->y(), 0) << "a tab that comes back slides up";
  device.Advance(1);
  EXPECT_THAT(prepared, ElementsAre("home1", "settings1", "settings1", "home1"));
  EXPECT_EQ(main->PanelCount(), 2);
  EXPECT_EQ(Top(main)->objectName(), "home1");
}

TEST_F(ScreenTest, OnAPhoneTheContentPanelSlidesOverTheMainOneAndBackAskingOnce) {
  Offer(PanelScreens::Allowance, "child");
  QQuickItem* content = screens->ContentPanel;
  screens->ShowScreenAloneOnContentPanel(PanelScreens::Allowance, ShowType::Right, true, true);
  EXPECT_TRUE(screens->ContentPanelVisible());
  device.Advance(1);
  EXPECT_EQ(content->x(), 0);
  EXPECT_FALSE(screens->IsMainPanelVisible());

  // The changes mark is what makes back ask before the panel leaves.
  Top(screens->ContentNavigationPanel)->SetChangesMade(true);
  finger.Key(Qt::Key_Escape);
  device.Advance(AlertScreen::kSlideTime + 0.1);
  finger.Tap("No");
  device.Advance(2);
  // An alert waits for a tap, so a question asked a second time would still be standing on the
  // full-screen stack after these two seconds.
  EXPECT_EQ(screens->ScreenNavigationPanel->PanelCount(), 0) << "the question is asked once";
  EXPECT_EQ(screens->ContentNavigationPanel->PanelCount(), 0);
  EXPECT_FALSE(screens->ContentPanelVisible());
  // Once closed, the content panel rests just past the right edge of the main one.
  EXPECT_EQ(content->x(), screens->MainPanel->width());
}

// Runs the same fixture on a tablet, where the content panel stands beside the main one instead of
// over it.
struct TabletScreenTest : ScreenTest {
  TabletScreenTest() : ScreenTest(DeviceKind::Tablet) {}
};

// Whether the content panel's left edge, halfway down, is drawn in the colour of a line. The edge may fall between two
// pixels; either of them may carry it.
bool ContentPanelEdgeIsALine(ScreenTest& test) {
  QQuickItem* content = test.screens->ContentPanel;
  const QImage picture = test.finger.Picture();
  // The scene position times the pixel ratio gives picture pixels. An edge at 400.5 with a ratio
  // of 1 lies between pixels 400 and 401, and both are tried.
  const QPointF at = content->mapToScene({0, content->height() / 2}) * test.window.devicePixelRatio();
  const QColor line = Theme::Line;
  const auto isLine = [&](double x) {
    const QColor seen = picture.pixelColor(static_cast<int>(x), static_cast<int>(at.y()));
    // The differences in red, green and blue are added up. A pixel 3 off in each gives 9 and
    // counts as the line; one 4 off in each gives 12 and does not.
    return std::abs(seen.red() - line.red()) + std::abs(seen.green() - line.green()) +
               std::abs(seen.blue() - line.blue()) <
           12;
  };
  return isLine(std::floor(at.x())) || isLine(std::ceil(at.x()));
}

// A child's screen on the content panel, once it has slid in.
void ShowChildScreen(ScreenTest& test) {
  test.Offer(PanelScreens::Allowance, "child");
  test.screens->ShowScreenAloneOnContentPanel(PanelScreens::Allowance, ShowType::Right, true, true);
  test.device.Advance(1);
}

TEST_F(ScreenTest, OnAPhoneTheContentPanelHasNoEdgeLineOverTheScreenBelow) {
  ShowChildScreen(*this);
  // Makes sure the panel has arrived and covers the width, since the colour check samples wherever
  // its left edge happens to be.
  ASSERT_EQ(screens->ContentPanel->x(), 0);
  EXPECT_FALSE(ContentPanelEdgeIsALine(*this));
}

TEST_F(TabletScreenTest, BesideTheMainPanelTheContentPanelIsEdgedWithALine) {
  ShowChildScreen(*this);
  // An x above 0 proves that the panel stands beside the main one, which is the case that calls
  // for a line.
  ASSERT_GT(screens->ContentPanel->x(), 0);
  EXPECT_TRUE(ContentPanelEdgeIsALine(*this));
}

TEST_F(ScreenTest, AScreenShownAloneTakesAwayOnlyWhatLiesBelowIt) {
  Offer(PanelScreens::Allowance, "child");
  NavigationController* content = screens->ContentNavigationPanel;
  screens->ShowScreenAloneOnContentPanel(PanelScreens::Allowance, ShowType::Right, true, true);
  // The short wait lets the second show come in while child1 may still be sliding. Once both
  // slides are over, child1 must be gone and child2 must not have been swept away with it.
  device.Advance(0.1);
  screens->ShowScreenAloneOnContentPanel(PanelScreens::Allowance, ShowType::Right, true, true);
  device.Advance(2);
  ASSERT_EQ(content->PanelCount(), 1);
  EXPECT_EQ(Top(content)->objectName(), "child2") << "the child tapped last is the one shown";
}

TEST_F(ScreenTest, ALengthOnTheScreenIsTurnedIntoLayoutUnits) {
  // The full screen width goes in, so the layout's full width must come out, whatever the device's
  // own pixel count.
  EXPECT_NEAR(screens->ToScale(screens->AppScreenSize().width()), 1242, 0.5) << "a phone is 1242 units wide";
}

TEST_F(ScreenTest, AFailedLoadGivesOneRequestAndOneAlertOverTheFadingOverlay) {
  Offer(PanelScreens::Graph, "graph", Probe::Data::Loaded);
  // The screen may hear of the failure before or after its alert is up.
  for (const bool answeredFirst : {false, true}) {
    SCOPED_TRACE(answeredFirst ? "answered first" : "alert first");
    screens->ShowScreenOnMainPanel(PanelScreens::Graph, ShowType::Over, false);
    Probe* graph = Top(screens->MainNavigationPanel);
    screens->ShowLoadingScreen();
    device.Advance(1);
    // Take also drains the first load from the list, so the check after the alert would catch a
    // second one.
    EXPECT_THAT(Take(), testing::Contains(graph->objectName() + " load"));

    // The request fails: the overlay goes and the alert comes while it still fades.
    screens->HideLoadingScreen();
    // The answer comes either here, before the alert is put up, or right after ShowAlert; the rest
    // of the round must come out the same.
    if (answeredFirst) graph->pendingLoad(false);
    auto alert = std::make_shared<AlertScreenSettings>();
    alert->Title = "Failed";
    alert->Text = "No data";
    screens->ShowAlert(alert);
    if (!answeredFirst) graph->pendingLoad(false);
    device.Advance(1);
    // The overlay has finished fading by now, so the one panel left is the alert.
    EXPECT_EQ(screens->ScreenNavigationPanel->PanelCount(), 1);
    finger.Tap("OK");
    device.Advance(2);
    EXPECT_EQ(screens->ScreenNavigationPanel->PanelCount(), 0);
    // Contains compares whole entries, so this rules out another "load" in the foreground but
    // would not notice a "load in the background".
    EXPECT_THAT(Take(), testing::Not(testing::Contains(graph->objectName() + " load")))
        << "the failure is not asked for again";

    // The screen has no edits, so back pops it without a question. That also empties the main
    // stack for the next round, which makes a new graph screen with the next number.
    finger.Key(Qt::Key_Escape);
    device.Advance(1);
    EXPECT_EQ(screens->MainNavigationPanel->PanelCount(), 0) << "and the user may leave";
  }
}

}  // namespace
}  // namespace kelvo
