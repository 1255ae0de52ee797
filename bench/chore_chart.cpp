#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/allowances_manager.h"
#include "core/local_data_keeper.h"
#include "core/profile_manager.h"
#include "figure.h"
#include "model/events.h"
#include "model/model_delegate.h"
#include "screens/chores/chore_chart_screen.h"
#include "support/running_app.h"

namespace kelvo::bench {
namespace {

// A step moves the chart by half a line either way, back and forth over this distance, down or towards later days:
// every chart has that much room there, whereas one scrolled to its pay period may have less before it, and a step
// that moves nothing costs nothing.
constexpr double kStep = 84;
constexpr double kSpan = 600;

// A family of `children` children and `chores` daily chores, each for two of them, with a done or open instance on
// every day of the `days` that end a fortnight from today.
std::vector<AllowancePtr> MakeFamily(int children, int chores, int days) {
  const TQDate today = FamilyToday();
  const TQDate first = today + 14 - (days - 1);
  std::vector<AllowancePtr> family;
  for (int index = 0; index < children; ++index) {
    auto child = std::make_shared<Allowance>();
    child->allowancepk = 1000 + index;
    child->name = "Child " + QString::number(index);
    child->IsEventsLoad = child->IsAssignmentsLoad = true;
    family.push_back(child);
  }
  int key = 1;
  for (int chore = 0; chore < chores; ++chore) {
    for (const int taker : {chore % children, (chore + 1) % children}) {
      Allowance& child = *family[taker];
      auto assignment = std::make_shared<ChoreAssignment>();
      assignment->pk = key++;
      assignment->allowancepk = child.allowancepk;
      assignment->groupid = chore;
      assignment->grouporder = taker;
      assignment->order = chore;
      assignment->chorename = "Chore " + QString::number(chore);
      assignment->choretype = ChoreTypes::Required;
      assignment->repeattype = ChoreScheduleRepeatType::RepeatsDaily;
      assignment->repeatperiod = 1;
      for (TQDate day = first; day <= today + 14; day = day + 1) {
        if (day >= today) {
          auto period = std::make_shared<Assigned>();
          period->d = day.ToIsoDateString();
          period->startDate = period->endDate = day;
          assignment->assigned.push_back(period);
          continue;
        }
        auto instance = std::make_shared<ChoreEvent>();
        instance->pk = key++;
        instance->allowancepk = child.allowancepk;
        instance->choreassignmentpk = assignment->pk;
        instance->groupid = chore;
        instance->chorename = assignment->chorename;
        instance->choretype = ChoreTypes::Required;
        instance->date = instance->enddate = day.ToIsoDateString();
        instance->done = (day - first + chore) % 3 != 0;
        if (instance->done) instance->donedate = instance->date;
        child.ChoreEvents.push_back(instance);
      }
      child.ChoreAssignments.push_back(assignment);
      child.chorecount = static_cast<int>(child.ChoreAssignments.size());
    }
  }
  return family;
}

// The seconds that one scroll step of the chart takes: the move, the frame in which the rows and their boxes follow,
// and the drawing of the window, where new names and boxes lay out their texts.
// `byChild` shows a row for each child, with a line for each of the child's chores, instead of a row for each chore.
double StepSeconds(int children, int chores, int days, bool sideways, bool byChild) {
  RunningApp app;
  app.Start();
  LocalDataKeeper::Instance().SetChoreChartGroupByOption(byChild ? 1 : 0);
  ProfileManager::Instance().Unlock(QString("1234"));
  AllowancesManager::Instance().SetAllowances(MakeFamily(children, chores, days));
  app.screens->ShowScreenAloneOnContentPanel(PanelScreens::ChoreChart, ShowType::Right, false, true);
  app.Settle();
  auto* chart = qobject_cast<ChoreChartScreen*>(app.screens->ContentNavigationPanel->CurrentPanel());
  if (!chart) return std::numeric_limits<double>::infinity();
  // The list of the grouping shown; the other one is hidden, and moving it would draw nothing.
  ScrollListAdvancedVertical* rows = byChild ? static_cast<ScrollListAdvancedVertical*>(chart->ChildrenScroll)
                                             : static_cast<ScrollListAdvancedVertical*>(chart->ChoresScroll);
  if (!rows->isVisible() || rows->ShownViews().empty()) return std::numeric_limits<double>::infinity();
  const QQuickItem* window = sideways ? chart->HeaderScroll->Viewport() : rows->Viewport();
  QQuickItem* content = sideways ? chart->HeaderScroll->Content() : rows->Content();
  const double start = sideways ? -content->x() : -content->y();
  // Every step must move what is in sight: the content reaches past the window by the whole span.
  const double room = sideways ? content->width() - window->width() : content->height() - window->height();
  if (room < start + kSpan) return std::numeric_limits<double>::infinity();
  double offset = 0;
  double direction = 1;
  return SecondsPerCall([&] {
    if (offset + direction * kStep > kSpan || offset + direction * kStep < 0) direction = -direction;
    offset += direction * kStep;
    if (sideways) {
      content->setX(-(start + offset));
    } else {
      content->setY(-(start + offset));
    }
    app.device.RunFrames();
    app.window.grabWindow();
  });
}

// What a chart holds and how it is grouped.
struct Shape {
  int children;
  int chores;
  int days;
  bool byChild;
};

// A large chart against a small one that fills a phone too.
struct Pair {
  Shape large;
  Shape small;
};

const Pair kPairs[] = {
    // Eight children and a hundred chores against four chores on the chart's least days, a week back and a fortnight
    // on.
    {{8, 100, 60, false}, {3, 4, 22, false}},
    // Two children who share every chore: a row of a hundred lines against one of thirty.
    {{2, 100, 60, true}, {2, 30, 60, true}},
    // Five years of days against the least, and two years of a child's row of thirty lines against two months.
    {{3, 4, 1826, false}, {3, 4, 22, false}},
    {{2, 30, 730, true}, {2, 30, 60, true}},
};

double StepSeconds(const Shape& shape, bool sideways) {
  return StepSeconds(shape.children, shape.chores, shape.days, sideways, shape.byChild);
}

// The least time of a few rounds of each, taken in turns.
double RatioOfBest(const Pair& pair, bool sideways) {
  constexpr int kRounds = 5;
  double large = std::numeric_limits<double>::infinity();
  double small = large;
  for (int round = 0; round < kRounds; ++round) {
    large = std::min(large, StepSeconds(pair.large, sideways));
    small = std::min(small, StepSeconds(pair.small, sideways));
  }
  // A chart that could not be stepped fails the figure.
  if (!std::isfinite(large) || !std::isfinite(small)) return std::numeric_limits<double>::infinity();
  return large / small;
}

// A step costs the rows, lines and days in sight, however many chores, children and days the chart holds, in either
// grouping.
const Figure kChart("chart_scroll_large_vs_small", 1.3, [] {
  double most = 0;
  for (const Pair& pair : kPairs) {
    for (const bool sideways : {false, true}) {
      const double ratio = RatioOfBest(pair, sideways);
      const Shape& large = pair.large;
      std::fprintf(stderr, "a step of a chart of %d children, %d chores and %d days by %s, %s: %.2f of a small one's\n",
                   large.children, large.chores, large.days, large.byChild ? "child" : "chore",
                   sideways ? "sideways" : "down", ratio);
      most = std::max(most, ratio);
    }
  }
  return most;
});

}  // namespace
}  // namespace kelvo::bench
