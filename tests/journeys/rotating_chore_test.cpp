/*
 * Creates a rotating chore through the editor and checks that three views agree on who does it on
 * which day. Each view is reduced to the same map from day to child's name: the preview from the
 * positions of its drawn bars, the day lists and the chart from the data built for them. The maps
 * are then cut to a common range of days and compared. The preview has to be read before saving,
 * which closes the editor, and the managers are reloaded after each save before the other two
 * views are built.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "core/allowances_manager.h"
#include "core/profile_manager.h"
#include "model/model_delegate.h"
#include "screens/chore_editor/multi_chore_edit_screen.h"
#include "screens/chore_editor/quick_schedule_panel.h"
#include "screens/chores/chore_chart_data.h"
#include "screens/chores/chore_event_info.h"
#include "support/running_app.h"

namespace kelvo {
namespace {

// The views are searched for the chore by this text, so no other chore of the family may bear the
// same name.
const QString kChore = "Water the plants";

// Who does the chore on which day.
using Turns = std::map<TQDate, QString>;

// Gives an empty name for a key that the manager does not know.
QString NameOf(int allowancePk) {
  const AllowancePtr child = AllowancesManager::Instance().GetAllowance(allowancePk);
  return child ? child->name : QString();
}

// The editor's preview read back into days and children: each bar stands over its day's column and in its child's row.
Turns PreviewTurns(const QuickSchedulePanel& preview, const TQDate& start, double rowHeight) {
  Turns turns;
  // Columns are 1.5 rows wide. Supposing a row height of 40 and a bar height of 20, b is 10 and c
  // is 60, and a bar of day 0 starts at x = 10 + 20 = 30.
  const double h = rowHeight, b = (h - QuickScheduleGeometry::kBarHeight) / 2, c = 1.5 * h;
  const QuickScheduleGeometry& geometry = preview.Geometry();
  for (const QRectF& bar : geometry.bars) {
    // Undoes that placing: with the same numbers, a bar at x = 150 gives (150 - 10 - 20) / 60 =
    // day 2. Rounding absorbs small drawing offsets.
    const int day = static_cast<int>(std::lround((bar.x() - b - (c - QuickScheduleGeometry::kBarHeight) / 2) / c));
    // Measured from the bar's lower edge: at 200 with rows of 40, (200 - 120) / 40 - 1 gives row
    // 1.
    const int row = static_cast<int>(std::lround((bar.y() + bar.height() - 3 * h) / h)) - 1;
    if (row < 0 || row >= static_cast<int>(preview.Initials().size())) continue;
    // The label's text becomes the name, so the later comparison holds only where the label shows
    // the child's name as the manager has it.
    turns[start + day] = preview.Initials()[row]->Text();
  }
  return turns;
}

// The turns that each child's chores by day show.
Turns DayListTurns(const TQDate& today, TQDate& first, TQDate& last) {
  Turns turns;
  for (const AllowancePtr& child : AllowancesManager::Instance().Allowances()) {
    const ChoreDays days = CreateChoresForDays(*child, today, {});
    // Overwritten for each child, so the caller gets the range of the last one. Without children
    // both dates stay as they were.
    first = days.firstDay;
    last = days.lastDay;
    for (const auto& [day, chores] : days.days) {
      // One name is kept per day; if two children had the chore on one day, the later child would
      // replace the earlier.
      for (const ChoreEventInfoPtr& chore : chores)
        if (chore->ChoreName == kChore) turns[day] = child->name;
    }
  }
  return turns;
}

// The turns that the chart shows.
Turns ChartTurns(const TQDate& today, TQDate& first, TQDate& last) {
  const ChoreChartAssembly chart = AssembleChoreChart(AllowancesManager::Instance().Allowances(), today);
  first = chart.firstDate;
  last = chart.lastDate;
  Turns turns;
  for (const auto& [groupid, children] : *chart.groups) {
    for (const auto& [allowancePk, days] : children) {
      // A day's entry can be null, hence the check before its name is read.
      for (const auto& [day, chore] : days)
        if (chore && chore->ChoreName == kChore) turns[day] = NameOf(allowancePk);
    }
  }
  return turns;
}

// Both ends belong to the range; if first is after last, the result is empty.
Turns Within(const Turns& turns, const TQDate& first, const TQDate& last) {
  Turns kept;
  for (const auto& [day, name] : turns)
    if (first <= day && day <= last) kept[day] = name;
  return kept;
}

// A parent makes a chore that three children take in turns twice a week, and sees in the editor's preview who does it
// on which day; the chart and each child's chores by day then show the same turns. Paused, it leaves the days to come.
TEST(RotatingChore, ThePreviewShowsTheTurnsThatTheChartAndTheDayListsThenShow) {
  RunningApp app;
  app.Start();
  ProfileManager::Instance().Unlock(QString("1234"));
  AllowancesManager::Instance().LoadAllChoreAssignments({}, {});
  app.Settle();
  const auto tap = [&app](QQuickItem* item) {
    app.finger.ScrollTo(item);
    app.device.Advance(1);
    app.finger.Tap(item);
    app.Settle();
  };

  // An empty list of assignments opens the editor for a new chore; further down the saved group is
  // passed to edit it.
  app.screens->ShowScreenAloneOnContentPanel(
      PanelScreens::MultiChoreEdit, ShowType::Right, false, true,
      std::make_shared<MultiChoreEditScreenSettings>(std::vector<ChoreAssignmentPtr>{}, false));
  app.Settle();
  auto* editor = qobject_cast<MultiChoreEditScreen*>(app.screens->ContentNavigationPanel->CurrentPanel());
  ASSERT_TRUE(editor);
  tap(editor->Name);
  app.finger.Type(kChore);
  const std::set<int> children{app.service.ChildKey("Maya"), app.service.ChildKey("Leo"), app.service.ChildKey("Nora")};
  // Hands the choice straight to the editor instead of tapping through a picker.
  editor->OnAssigneesChosen(children);
  tap(editor->ScheduleToggle);
  editor->RepeatType->SetValue(2);
  app.Settle();
  for (DayOfWeekToggle* row : editor->DaysOfWeek())
    if (row->Weekday() == 2 || row->Weekday() == 5) row->toggle->SetIsOn(true);
  editor->ScheduleRotate->SetIsOn(true);
  app.Settle();
  const TQDate today = FamilyToday();
  // Bars count their days from the chore's own start; today stands in if that date cannot be read.
  const TQDate start = TQDate::FromIsoDateString(editor->Rules().Common().start).value_or(today);
  const Turns preview =
      PreviewTurns(*editor->SchedulePanel, start, editor->SchedulePanel->property("rowHeight").toDouble());
  // Two turns a week make 8 in four weeks.
  ASSERT_GE(preview.size(), 8u) << "two days a week over the preview's weeks";
  std::set<QString> takers;
  for (const auto& [day, name] : preview) takers.insert(name);
  EXPECT_EQ(takers.size(), 3u) << "all three take turns";

  tap(editor->Save);
  ASSERT_FALSE(qobject_cast<MultiChoreEditScreen*>(app.screens->ContentNavigationPanel->CurrentPanel()));
  // Loads the saved assignments back, so that the lists and the chart are built from what was
  // stored and not from the editor.
  AllowancesManager::Instance().LoadAllEventsAndChoreAssignments({}, {});
  app.Settle();

  TQDate listFirst, listLast, chartFirst, chartLast;
  const Turns lists = DayListTurns(today, listFirst, listLast);
  const Turns chart = ChartTurns(today, chartFirst, chartLast);
  // Compared from today on, over the days that every view shows.
  const TQDate first = std::max(today, start);
  // The latest day that all three cover; start + 59 is the 60th day counted from the start.
  const TQDate last = std::min({listLast, chartLast, start + 59});
  ASSERT_LT(first, last);
  const Turns expected = Within(preview, first, last);
  // Without this, three empty maps would agree and prove nothing.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(Within(lists, first, last), expected) << "the chores by day";
  EXPECT_EQ(Within(chart, first, last), expected) << "the chart";

  // Paused, the chore has no days to come.
  std::vector<ChoreAssignmentPtr> group;
  // The first matching assignment supplies the group id, and the whole group is then fetched by
  // it; once group is filled, the other matches are passed over.
  for (const AllowancePtr& child : AllowancesManager::Instance().Allowances())
    for (const ChoreAssignmentPtr& assignment : child->ChoreAssignments)
      if (group.empty() && assignment->chorename == kChore)
        group = AllowancesManager::Instance().GetChoreAssignmentsForGroup(assignment->groupid);
  ASSERT_EQ(group.size(), 3u);
  app.screens->ShowScreenAloneOnContentPanel(PanelScreens::MultiChoreEdit, ShowType::Right, false, true,
                                             std::make_shared<MultiChoreEditScreenSettings>(group, false));
  app.Settle();
  editor = qobject_cast<MultiChoreEditScreen*>(app.screens->ContentNavigationPanel->CurrentPanel());
  ASSERT_TRUE(editor);
  tap(editor->OptionsToggle);
  tap(editor->PauseChore);
  tap(editor->Save);
  AllowancesManager::Instance().LoadAllEventsAndChoreAssignments({}, {});
  app.Settle();
  // Begins tomorrow, so a turn that falls today may remain. The end is still the one worked out
  // before the pause, although the calls write new list and chart dates.
  EXPECT_TRUE(Within(DayListTurns(today, listFirst, listLast), today + 1, last).empty());
  EXPECT_TRUE(Within(ChartTurns(today, chartFirst, chartLast), today + 1, last).empty());
}

}  // namespace
}  // namespace kelvo
