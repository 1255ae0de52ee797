#include "screens/chores/chore_check_off.h"

#include <gtest/gtest.h>

#include "core/allowances_manager.h"
#include "core/profile_manager.h"
#include "model/allowance.h"
#include "model/model_delegate.h"
#include "model/user_profile.h"
#include "screens/chores/chore_event_info.h"
#include "support/running_app.h"

namespace kelvo {
namespace {

using Kind = ChoreCheckOff::Kind;
using When = ChoreEventInfo::WhenType;

// Which refusal each view gives, for a family that allows neither past nor future ticks, wants the required chores
// first, and whose child still has two required chores to do today.
TEST(ChoreCheckOffRules, EachViewRefusesWhatItsFamilyForbids) {
  RunningApp app;
  app.Start();
  UserProfile& profile = *ProfileManager::Instance().CurrentUser();
  profile.allowpastchores = 0;
  profile.allowfuturechores = 0;
  profile.requiredchoresfirst = 1;
  const AllowancePtr child = AllowancesManager::Instance().SortedAllowances().front();
  const AllowancePtr other = AllowancesManager::Instance().SortedAllowances().back();
  // With a single allowance, front and back would be the same child, and the "grabbed by another"
  // row would test the child's own grab.
  ASSERT_NE(child, other);
  child->requiredtoday = 2;
  const QString today = FamilyToday().ToIsoDateString();
  const QString yesterday = (FamilyToday() - 1).ToIsoDateString();

  // An empty refusal means the change is allowed. isDone is the state being asked for, not the
  // present one.
  struct Case {
    const char* what;
    Kind kind;
    bool locked, isDone;
    ChoreTypes type;
    When when;
    QString date;
    int doneBy;
    QString refusal;
  };
  // Neighbouring rows mostly differ in one input, so a failure points at one rule. With
  // requiredtoday at 2, ticking a reward today is refused, yet the same reward dated yesterday, or
  // being unticked, passes. In the FUTURE rows the date is today or yesterday, and the expected
  // answer still follows When.
  const std::vector<Case> cases = {
      {"past, locked", Kind::DayRow, true, true, ChoreTypes::Required, When::PAST, yesterday, 0,
       "CHORES_PAST_NOT_ALLOWED"},
      {"past, open lock", Kind::DayRow, false, true, ChoreTypes::Required, When::PAST, yesterday, 0, ""},
      {"future, locked, unticking", Kind::DayRow, true, false, ChoreTypes::Required, When::FUTURE, today, 0,
       "CHORES_FUTURE_NOT_ALLOWED"},
      {"reward before the required", Kind::DayRow, false, true, ChoreTypes::Reward, When::TODAY, today, 0,
       "CHORES_MUST_DO_REQUIRED_FIRST"},
      {"reward of yesterday", Kind::DayRow, false, true, ChoreTypes::Reward, When::PAST, yesterday, 0, ""},
      {"a required one itself", Kind::DayRow, false, true, ChoreTypes::Required, When::TODAY, today, 0, ""},
      {"unticking a reward", Kind::DayRow, false, false, ChoreTypes::Reward, When::TODAY, today, 0, ""},
      {"grabbing ahead", Kind::DayRow, false, true, ChoreTypes::UpForGrabs, When::FUTURE, yesterday, 0,
       "CHORES_SCREEN_UP_FOR_GRABS_NO_FUTURE"},
      {"letting go ahead", Kind::DayRow, false, false, ChoreTypes::UpForGrabs, When::FUTURE, yesterday, 0, ""},
      {"chart: grabbed by another, before any other rule", Kind::ChartCell, true, true, ChoreTypes::UpForGrabs,
       When::PAST, yesterday, other->allowancepk, "CHORES_SCREEN_UP_FOR_GRABS_ALREADY_DONE"},
      {"chart: grabbed by the child itself", Kind::ChartCell, false, true, ChoreTypes::UpForGrabs, When::PAST,
       yesterday, child->allowancepk, ""},
      {"card: past even with the lock open", Kind::NextChoreCard, false, true, ChoreTypes::Required, When::PAST,
       yesterday, 0, "CHORES_PAST_NOT_ALLOWED"},
      {"card: no required-first rule", Kind::NextChoreCard, true, true, ChoreTypes::Reward, When::TODAY, today, 0, ""},
  };
  for (const Case& c : cases) {
    ChoreEventInfo info;
    info.AllowancePk = child->allowancepk;
    info.ChoreType = c.type;
    info.When = c.when;
    info.Date = c.date;
    info.DoneByPk = c.doneBy;
    // The stored state is the opposite of the requested one, so every case is a real change:
    // isDone true starts from an unticked chore.
    info.Done = !c.isDone;
    EXPECT_EQ(ChoreCheckOff::Refusal(info, c.isDone, c.locked, c.kind), c.refusal) << c.what;
  }
}

// A view that shows one occurrence at a time, as a recycled row or cell does.
struct ShownOccurrence : QObject, ChoreCheckView {
  // Gives whatever is shown at the moment of the call, so reassigning shown is enough to imitate a
  // rebuilt row.
  std::shared_ptr<ChoreEventInfo> CheckInfo() const override { return shown; }
  // Only records the value and never calls back into the check-off, so the test has to call OnDone
  // itself.
  void SetChecked(bool done) override { checked = done; }
  bool IsChecked() const override { return checked; }
  void SetCameraShown(bool) override {}
  QObject* CheckReceiver() override { return this; }

  std::shared_ptr<ChoreEventInfo> shown;
  bool checked = false;
};

// The view is rebuilt while the passcode screen is open, so another chore sits where the tapped one was: the tick
// still goes to the tapped one, whichever view holds the check-off.
TEST(ChoreCheckOffPasscode, TheTickStaysWithTheTappedOccurrence) {
  for (const Kind kind : {Kind::DayRow, Kind::ChartCell, Kind::NextChoreCard}) {
    RunningApp app;
    app.Start();
    UserProfile& profile = *ProfileManager::Instance().CurrentUser();
    profile.chorephotos = ChorePhotoType::NONE;
    profile.parentcheckchores = 1;
    // open[0] may be a reward, which would be refused while required chores remain.
    profile.requiredchoresfirst = 0;
    ProfileManager::Instance().Lock();
    AllowancesManager::Instance().LoadAllEventsAndChoreAssignments({}, {});
    app.Settle();
    const AllowancePtr child = AllowancesManager::Instance().SortedAllowances().front();
    std::vector<ChoreEventInfoPtr> open;
    ChoreDays days = CreateChoresForDays(*child, FamilyToday(), nullptr);
    for (const ChoreEventInfoPtr& info : days.days[FamilyToday()]) {
      if (!info->Done) open.push_back(info);
    }
    // Must stop the test here, since open[1] is read next.
    ASSERT_GE(open.size(), 2u);
    const ChoreEventInfoPtr tapped = open[0], other = open[1];
    // Fetches the allowance afresh on each call and matches assignment and date together, as one
    // assignment can recur on other days. No matching event counts as not done.
    const auto storedDone = [&](const ChoreEventInfo& info) {
      for (const ChoreEventPtr& event : AllowancesManager::Instance().GetAllowance(child->allowancepk)->ChoreEvents) {
        if (event->choreassignmentpk == info.ChoreAssignmentPk && event->date == info.Date) return event->done == 1;
      }
      return false;
    };

    // Declared before checkOff so that it is destroyed after it.
    ShownOccurrence view;
    ChoreCheckOff checkOff(view, kind);
    view.shown = tapped;
    // The box already shows the new state when OnDone is called, as after a real tap.
    view.checked = true;
    checkOff.OnDone(true);
    app.Settle();
    // Without the passcode screen on top, the digits below would land elsewhere.
    ASSERT_EQ(app.Top(), PanelScreens::PasscodeEntry);
    view.shown = other;
    view.checked = false;
    for (const char* digit : {"1", "2", "3", "4"}) app.finger.Tap(QString(digit));
    app.Settle();
    EXPECT_TRUE(storedDone(*tapped)) << int(kind);
    EXPECT_TRUE(tapped->Done) << int(kind);
    EXPECT_FALSE(storedDone(*other)) << int(kind);
    EXPECT_FALSE(other->Done) << int(kind);
    // Ticking the box after the passcode without comparing occurrences would make this true.
    EXPECT_FALSE(view.checked) << int(kind) << ": the box now shows the other chore";
  }
}

}  // namespace
}  // namespace kelvo
