/*
 * Drives the screen manager's openers for picking a child, for the assignment grid and the chore
 * chart, and for the start-up greeting. The fixture registers probe screens under the real screen
 * types, so a test calls an opener, advances the device to let the transition end, and reads which
 * types lie on the main, content and full-screen panels. Passcode prompts are cancelled or
 * answered through Asking(). The family, the selected child and the last run version live in
 * singletons, so what one table row leaves there reaches the next unless it is set again.
 */
#include "bars_fixture.h"
#include "core/application_controller.h"
#include "model/string_ext.h"
#include "platform/text_table.h"
#include "screens/framework/alert_screen.h"

namespace kelvo {
namespace {

using Bar = BaseScreen::NavigationBarType;
using Type = PasscodeScreenSettings::PasscodeType;
using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the settings it was shown with.
class NoticeProbe : public BaseScreen {
 public:
  PanelScreens ScreenType() const override { return PanelScreens::NewVersion; }
  std::shared_ptr<NewVersionScreenSettings> asked;

 protected:
  void Setup(const ScreenSettingsPtr& settings) override {
    // The cast gives null when the notice was shown without settings or with another kind, so the
    // start-up test asserts `asked` before it reads a flag from it.
    asked = std::dynamic_pointer_cast<NewVersionScreenSettings>(settings);
  }
};

// Answers whether each prompt is due and notes what was asked.
struct DuePrompts : StartupPrompts {
  bool ReviewDue() override { return Note("review", review); }
  bool FeedbackQuestionAllowed() override { return Note("feedback", feedback); }
  bool TipDue() override { return Note("tip", tip); }
  void ShowUnprompted(BaseScreen*, bool unprompted) override { heard << (unprompted ? "unprompted" : "prompted"); }
  // The question is written down before it is answered, so `heard` also shows which questions were
  // never reached: "review,tip" means that the review was not due and feedback was therefore not
  // asked about.
  bool Note(const QString& what, bool answer) {
    heard << what;
    return answer;
  }
  bool review = false;
  bool feedback = false;
  bool tip = false;
  QStringList heard;
};

// The version that comes `step` releases after the installed one, counting in its last number.
QString Beside(int step) {
  // The arithmetic gives each of the last two parts three decimal digits: 2.5.7 is 2005007, and
  // one step back is 2005006, or 2.5.6. A step can borrow from the part before it, so 2.5.0 with
  // -1 becomes 2.4.999, which still compares as older.
  const qint64 number = StringExt::getVersionLong(ApplicationController::getAppVersion()) + step;
  return QString("%1.%2.%3").arg(number / 1000000).arg(number / 1000 % 1000).arg(number % 1000);
}

struct OpenersTest : BarsTest {
  // TEST_F builds its fixture without arguments, so the kind needs a default here, and another
  // device needs a subclass that passes its own kind.
  explicit OpenersTest(DeviceKind kind = DeviceKind::Phone) : BarsTest(kind) {
    Offer(PanelScreens::Allowances, {.bar = Bar::None, .titleKey = "BOTTOM_PANEL_ALLOWANCES"});
    Offer(PanelScreens::Allowance, {.bar = Bar::Back});
    Offer(PanelScreens::Ledger, {.bar = Bar::Back});
    Offer(PanelScreens::More, {.bar = Bar::Back});
    Offer(PanelScreens::MultiChoreAssign, {.bar = Bar::Back});
    Offer(PanelScreens::ChoreChart, {.bar = Bar::Back});
    Offer(PanelScreens::FeedbackQuestion, {.bar = Bar::None, .titleKey = "BOTTOM_PANEL_FEEDBACK"});
    Offer(PanelScreens::TipOfTheDay, {.bar = Bar::Disable});
    // The notice gets its own probe because the start-up test must see the settings it was shown
    // with, not just that it was shown.
    screens->Register(PanelScreens::NewVersion, [] { return new NoticeProbe; });
    // The manager is given the address of the member. Tests reset it with `prompts = {}`, which
    // assigns to the same object, so the pointer stays good.
    screens->SetStartupPrompts(&prompts);
  }

  // The family with these fields laid over Mia, who has a passcode, and Leo, who has none.
  static void Family(const QString& fields, const QString& mia = {}) {
    // Both arguments are pasted into the JSON as raw text, so `fields` must end with a comma, as
    // in `"childpass_childscreen": 1,`, and `mia` must begin with one, as in `, "chorecount": 2`.
    // Empty strings leave valid JSON.
    const QString json = QString(R"({"userpk": 5, "adminpin": "1234", %1 "allowances": [
        {"allowancepk": 1, "name": "Mia", "pin": "7777" %2}, {"allowancepk": 2, "name": "Leo"}]})")
                             .arg(fields, mia);
    ProfileManager::Instance().SetCurrentUser(RecordFrom<UserProfile>(json.toUtf8()));
  }
  static std::vector<PanelScreens> Stack(const NavigationController* stack) {
    std::vector<PanelScreens> types;
    // The types come out in the order of pushing, with the screen on top last.
    for (const auto* entry : stack->PushedPanels())
      types.push_back(BaseScreen::FromTransform(entry->Panel())->ScreenType());
    return types;
  }
  static int Selected() { return AllowancesManager::Instance().SelectedAllowancePk(); }
  // Null when the top full-screen panel is another screen or there is none. A notice lying under
  // another screen is not seen.
  NoticeProbe* Notice() const { return dynamic_cast<NoticeProbe*>(screens->ScreenNavigationPanel->CurrentPanel()); }
  // The texts of the alert on top, if one is.
  QStringList AlertTexts() {
    auto* alert = dynamic_cast<AlertScreen*>(screens->ScreenNavigationPanel->CurrentPanel());
    // With no alert on top the list is empty, so a Contains check fails with a message instead of
    // reading through a null pointer.
    return alert ? finger.Texts(alert) : QStringList();
  }

  DuePrompts prompts;
};

// The device kind is fixed while the fixture is built, so tablet behaviour needs a fixture of its
// own.
struct OpenersOnATablet : OpenersTest {
  OpenersOnATablet() : OpenersTest(DeviceKind::Tablet) {}
};

// The rows share one device and one selection. The asking row goes through a denial first and then
// the right passcode, so it shows both that cancelling changes nothing and that the prompt can
// come up again afterwards.
TEST_F(OpenersTest, AChildIsSelectedAtOnceUnlessTheFamilyAsksForTheChildsPasscode) {
  const struct {
    const char* why;
    const char* fields;
    int child;
    bool asks;
  } cases[] = {
      {"no passcode before a child's screen", "", 1, false},
      {"a child without a passcode", R"("childpass_childscreen": 1,)", 2, false},
      {"a child with a passcode", R"("childpass_childscreen": 1,)", 1, true},
  };
  for (const auto& [why, fields, child, asks] : cases) {
    SCOPED_TRACE(why);
    Family(fields);
    // The row before has left its child selected. Without this reset the -1 checks in the asking
    // row would fail, and a tap could land on a child that is already selected.
    AllowancesManager::Instance().SetSelectedAllowance(-1);
    device.Advance(1);
    screens->UserSelectAllowance(child);
    device.Advance(1);
    if (!asks) {
      EXPECT_EQ(Asking(), nullptr);
      EXPECT_EQ(Selected(), child);
      EXPECT_THAT(Stack(screens->ContentNavigationPanel), ElementsAre(PanelScreens::Allowance));
      EXPECT_TRUE(screens->ContentPanelVisible()) << "a tap slides the child's screen in";
      continue;
    }
    ASSERT_NE(Asking(), nullptr);
    EXPECT_EQ(Asking()->Asked().Type, Type::EnterChild);
    EXPECT_EQ(Selected(), -1) << "nothing is selected before the passcode";
    Asking()->Cancel();
    device.Advance(1);
    EXPECT_EQ(Selected(), -1) << "a denial leaves everything as it was";
    screens->UserSelectAllowance(child);
    // This is the pin that Family gives Mia, not the parental "1234".
    Asking()->Enter("7777");
    device.Advance(1);
    EXPECT_EQ(Selected(), child);
  }

  // Child 1 is still selected from the last row. The ledger goes on top of her screen, and
  // Family("") drops the passcode rule so that the tap goes straight through. Finding Allowance
  // alone afterwards shows that the ledger was taken away.
  screens->ShowScreenOnContentPanel(PanelScreens::Ledger, ShowType::Right, false);
  Family("");
  screens->UserSelectAllowance(1);
  device.Advance(1);
  EXPECT_THAT(Stack(screens->ContentNavigationPanel), ElementsAre(PanelScreens::Allowance))
      << "on a phone a tap on the selected child shows its screen again";
}

// This is the counterpart of the phone case above: the same second tap must leave the ledger on
// top of the child's screen.
TEST_F(OpenersOnATablet, ATapOnTheSelectedChildDoesNothing) {
  screens->UserSelectAllowance(1);
  device.Advance(1);
  screens->ShowScreenOnContentPanel(PanelScreens::Ledger, ShowType::Right, false);
  screens->UserSelectAllowance(1);
  device.Advance(1);
  EXPECT_THAT(Stack(screens->ContentNavigationPanel), ElementsAre(PanelScreens::Allowance, PanelScreens::Ledger));
}

TEST_F(OpenersTest, WithNothingToShowTheGridAndTheChartOnlySaySo) {
  // This family has a parental passcode but no children. The alert must be on top all the same, so
  // the check for children has to come before the passcode question.
  ProfileManager::Instance().SetCurrentUser(RecordFrom<UserProfile>(R"({"userpk": 5, "adminpin": "1234"})"));
  screens->ShowAssignChoresScreen();
  device.Advance(1);
  EXPECT_THAT(AlertTexts(), testing::Contains(Tr("ALLOWANCES_SCREEN_ASSIGN_CHORES_NO_CHILDREN_TITLE")))
      << "and no passcode is asked";
  screens->PopAllFullScreenScreens(false);

  // Now there are children, but no chore count for either of them, which is what the chart needs
  // before it opens.
  Family("");
  screens->ShowChoreChartScreen();
  device.Advance(1);
  EXPECT_THAT(AlertTexts(), testing::Contains(Tr("ALLOWANCES_SCREEN_CHORE_CHART_NO_CHORES_TITLE")));
  EXPECT_THAT(Stack(screens->ContentNavigationPanel), IsEmpty());
}

TEST_F(OpenersTest, TheGridAndTheChartAskThePasscodeThenReplaceTheChildsScreensFromTheChildrenList) {
  // Mia needs chores here, since without them the chart would stop at the alert that the test
  // above expects.
  Family("", R"(, "chorecount": 2)");
  screens->ShowTabScreen(PanelScreens::Allowances);
  screens->ShowScreenOnMainPanel(PanelScreens::More, ShowType::Right, false);
  AllowancesManager::Instance().SetSelectedAllowance(1, true);
  device.Advance(1);
  screens->ShowScreenOnContentPanel(PanelScreens::Ledger, ShowType::Right, false);
  ASSERT_TRUE(screens->ContentPanelVisible());

  // The order of the two types matters. The grid starts with More lying on the children list, two
  // screens on the main panel. Its success clears More away, so the chart starts with one, and the
  // size expected after a denial is 2 and then 1.
  for (const PanelScreens type : {PanelScreens::MultiChoreAssign, PanelScreens::ChoreChart}) {
    SCOPED_TRACE(int(type));
    // The lock is closed in each pass because the first one ends with the parental passcode
    // entered, and the prompt has to come up for the chart too.
    ProfileManager::Instance().Lock();
    if (type == PanelScreens::MultiChoreAssign) screens->ShowAssignChoresScreen();
    if (type == PanelScreens::ChoreChart) screens->ShowChoreChartScreen();
    ASSERT_NE(Asking(), nullptr);
    EXPECT_EQ(Asking()->Asked().Type, Type::Enter);
    Asking()->Cancel();
    device.Advance(1);
    EXPECT_EQ(Stack(screens->MainNavigationPanel).size(), type == PanelScreens::MultiChoreAssign ? 2 : 1)
        << "a denial leaves everything as it was";

    if (type == PanelScreens::MultiChoreAssign) screens->ShowAssignChoresScreen();
    if (type == PanelScreens::ChoreChart) screens->ShowChoreChartScreen();
    Asking()->Enter("1234");
    device.Advance(3);
    EXPECT_THAT(Stack(screens->MainNavigationPanel), ElementsAre(PanelScreens::Allowances));
    EXPECT_EQ(screens->MainTabbarPanel->SelectedTabPanelScreenType(), PanelScreens::Allowances);
    EXPECT_EQ(Selected(), -1);
    // Only the new screen may remain. In the first pass this shows that the child's screens are
    // gone, in the second that the chart has replaced the grid.
    EXPECT_THAT(Stack(screens->ContentNavigationPanel), ElementsAre(type));
    EXPECT_TRUE(screens->ContentPanelVisible());
  }
}

// Each row sets the versions and the prompt answers, starts once and checks the single greeting. A
// version notice comes first and keeps the prompts from being asked. Otherwise the review is asked
// about, then feedback if the review is due, and the tip only if no feedback question came up.
TEST_F(OpenersTest, AtStartUpAtMostOneGreetingShowsAndTheVersionRunIsAlwaysKept) {
  LocalDataKeeper& settings = LocalDataKeeper::Instance();
  const QString installed = ApplicationController::getAppVersion();
  // Beside(-1) needs a version above zero to step back from, or it would produce negative parts.
  ASSERT_GT(StringExt::getVersionLong(installed), 0);
  const struct {
    const char* why;
    QString minimum;
    QString latest;
    QString lastRan;
    bool review, feedback, tip;
    std::optional<std::pair<bool, bool>> notice;  // must upgrade, just updated
    // The expected `heard`, joined with commas. It is empty in the rows with a notice, although
    // all three prompts are due there.
    const char* asked;
    // The main panel is checked only when this is not Unknown.
    PanelScreens main;
    bool tipShown;
  } cases[] = {
      {"too old to use", Beside(1), "", installed, true, true, true, std::pair{true, false}, "", {}, false},
      {"just updated", "", "", Beside(-1), true, true, true, std::pair{false, true}, "", {}, false},
      {"a newer one is out", "", Beside(1), installed, true, true, true, std::pair{false, false}, "", {}, false},
      {"nothing was stored", "", "", "", false, false, false, {}, "review,tip", {}, false},
      {"a run of a later version", "", "", Beside(1), false, false, false, {}, "review,tip", {}, false},
      {"the review is due",
       "",
       "",
       installed,
       true,
       true,
       true,
       {},
       "review,feedback,unprompted",
       PanelScreens::FeedbackQuestion,
       false},
      {"feedback is silenced", "", "", installed, true, false, true, {}, "review,feedback,tip", {}, true},
      {"the tip is due", "", "", installed, false, true, true, {}, "review,tip", {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Family(QString(R"("minimum_app_version": "%1", "latest_app_version": "%2",)").arg(c.minimum, c.latest));
    settings.SetLastRanVersion(c.lastRan);
    // This clears `heard` as well as the answers, otherwise the questions of earlier rows would
    // run into this one.
    prompts = {};
    prompts.review = c.review;
    prompts.feedback = c.feedback;
    prompts.tip = c.tip;
    // The count is stored and grows with each row, so only the difference can be checked.
    const int starts = settings.StartupCount();
    screens->ShowStartupScreen();
    device.Advance(1);
    EXPECT_EQ(settings.StartupCount(), starts + 1);
    EXPECT_EQ(settings.LastRanVersion(), installed) << "else a later update could never be told";
    EXPECT_EQ(prompts.heard.join(u','), c.asked);
    if (c.notice) {
      ASSERT_NE(Notice(), nullptr);
      ASSERT_NE(Notice()->asked, nullptr);
      EXPECT_EQ(Notice()->asked->MustUpgrade, c.notice->first);
      EXPECT_EQ(Notice()->asked->InstalledNewVersion, c.notice->second);
    } else {
      EXPECT_EQ(Notice(), nullptr);
    }
    const BarProbe* top = Top(screens->ScreenNavigationPanel);
    EXPECT_EQ(top && top->ScreenType() == PanelScreens::TipOfTheDay, c.tipShown);
    // A notice or a tip takes exactly one full-screen panel, so a second greeting stacked on the
    // first would show up as 2. The feedback question opens on the main panel and leaves this at
    // 0.
    EXPECT_EQ(screens->ScreenNavigationPanel->PanelCount(), c.notice || c.tipShown ? 1 : 0);
    if (c.main != PanelScreens::Unknown) {
      EXPECT_EQ(Top(screens->MainNavigationPanel)->ScreenType(), c.main);
    }
    // Both panels are emptied, because a greeting left here would be counted in the next row.
    screens->PopAllFullScreenScreens(false);
    screens->PopAllMainScreens(false);
    device.Advance(1);
  }

  // The next start of the same version, with nothing newer out, greets with nothing.
  Family("");
  settings.SetLastRanVersion(Beside(-1));
  screens->ShowStartupScreen();
  // The first start showed the update notice and stored the installed version. The notice is taken
  // away so that the check after the second start can't find the old one.
  screens->PopAllFullScreenScreens(false);
  screens->ShowStartupScreen();
  EXPECT_EQ(Notice(), nullptr);

  ProfileManager::Instance().Clear();
  prompts = {};
  // The same stored version brought the update notice while a family was loaded, so it is the
  // missing profile that must keep it away here.
  settings.SetLastRanVersion(Beside(-1));
  screens->ShowStartupScreen();
  EXPECT_EQ(Notice(), nullptr) << "without a profile no version counts";
}

}  // namespace
}  // namespace kelvo
