/*
 * Turns children's assignments and events into what a chore chart shows: occurrences by group,
 * child and day, lines of cells counted in days from the chart's first date, and the period to
 * scroll to. AssembleChoreChart fills a groups map; the chore and child infos each hold such a map
 * through a shared pointer and read their days from it. They place a line when it is first asked
 * for and keep it, so a later change to the map does not move cells already placed.
 */
#include "screens/chores/chore_chart_data.h"

#include <algorithm>
#include <limits>

#include "model/events.h"
#include "model/profile_locale.h"
#include "model/user_profile.h"
#include "platform/text_table.h"
#include "screens/chores/chore_schedule_text.h"

namespace kelvo {

ChoreChartChoreInfo::ChoreChartChoreInfo(const std::vector<ChoreAssignmentPtr>& assignments, ChoreChartGroupsPtr groups,
                                         const ChoreChartFrame& frame)
    : m_frame(frame), m_groups(std::move(groups)) {
  // Copied by value, so later changes to the shared assignments don't reach this info. Nulls are
  // dropped, and equal group orders keep the order they came in. The first after sorting speaks
  // for the whole group in the name, picture, theme and pause state.
  std::vector<ChoreAssignment> copies;
  for (const ChoreAssignmentPtr& assignment : assignments) {
    if (assignment) copies.push_back(*assignment);
  }
  std::ranges::stable_sort(copies, {}, &ChoreAssignment::grouporder);
  m_assignments = std::make_shared<const std::vector<ChoreAssignment>>(std::move(copies));
}

const ChoreAssignment* ChoreChartChoreInfo::FirstAssignment() const {
  return m_assignments->empty() ? nullptr : &m_assignments->front();
}

int ChoreChartChoreInfo::groupid() const { return FirstAssignment() ? FirstAssignment()->groupid : -1; }

QString ChoreChartChoreInfo::Name() const { return FirstAssignment() ? FirstAssignment()->chorename : QString(); }

QString ChoreChartChoreInfo::Description() const {
  return FirstAssignment() ? FirstAssignment()->choredesc : QString();
}

ChoreTypes ChoreChartChoreInfo::ChoreType() const {
  return FirstAssignment() ? FirstAssignment()->choretype : ChoreTypes{};
}

QString ChoreChartChoreInfo::Image() const { return FirstAssignment() ? FirstAssignment()->image : QString(); }

int ChoreChartChoreInfo::Theme() const { return FirstAssignment() ? FirstAssignment()->theme : -1; }

bool ChoreChartChoreInfo::isPaused() const { return FirstAssignment() && FirstAssignment()->IsPaused(); }

ChoreChartDays& ChoreChartChoreInfo::GetChoreEventInfoForAllowance(int allowancePk) const {
  // Indexing adds an empty entry when the child has none, so even this const method can write to
  // the shared map.
  return (*m_groups)[groupid()][allowancePk];
}

const ChoreChartLine& ChoreChartChoreInfo::Line(int line) const {
  m_placed.resize(m_assignments->size());
  // at() throws on a line out of range before the assignments are indexed with it. The assignments
  // never change after construction, so the resize has an effect on the first call only and the
  // returned reference stays good.
  std::optional<ChoreChartLine>& placed = m_placed.at(line);
  if (!placed) {
    const int child = (*m_assignments)[line].allowancepk;
    placed = PlaceChoreChartLine(child, GetChoreEventInfoForAllowance(child), m_frame.firstDate);
  }
  return *placed;
}

const ChoreAssignment* ChoreChartChoreInfo::ChoreAssignmentForAllowancePK(int allowancePk) const {
  const auto found = std::ranges::find(*m_assignments, allowancePk, &ChoreAssignment::allowancepk);
  return found != m_assignments->end() ? &*found : nullptr;
}

bool ChoreChartChoreInfo::isAssignedTo(int allowancePk) const {
  return ChoreAssignmentForAllowancePK(allowancePk) != nullptr;
}

QString ChoreChartChoreInfo::Status() const { return ChoreScheduleText::Status(FirstAssignment(), GetRewardText()); }

QString ChoreChartChoreInfo::GetRewardText() const {
  const ChoreAssignment* first = FirstAssignment();
  // Other chore types show no amount. This also covers an empty group, so there is an amount to
  // compare below.
  if (!first || (first->choretype != ChoreTypes::Reward && first->choretype != ChoreTypes::UpForGrabs)) return {};
  // The first child's amount stands for all of them unless another differs.
  const Decimal& amount = first->valueDV;
  // Amounts of 2, 2 and 3 give the "various" text; 2 and 2 give the amount itself.
  for (const ChoreAssignment& assignment : *m_assignments) {
    if (assignment.valueDV != amount) return Tr("NEW_CHORE_SCREEN_REWARD_VARIOUS");
  }
  return ProfileLocale::AsCurrency(amount);
}

QString ChoreChartChoreInfo::Schedule() const {
  return ChoreScheduleText::Schedule(FirstAssignment(), static_cast<int>(m_assignments->size()));
}

void ChoreChartChoreInfo::editAssignment(const QRectF& rect) const { ChorePopupMenuEvent(m_index, rect); }

ChoreChartChildInfo::ChoreChartChildInfo(AllowancePtr allowance, ChoreChartGroupsPtr groups,
                                         const ChoreChartFrame& frame)
    : m_frame(frame), m_allowance(std::move(allowance)), m_groups(std::move(groups)) {
  // An info without a child stays empty, and compares equal to nothing, not even itself.
  if (!m_allowance) return;
  m_shown = Allowance::BasicDisplayInfo(*m_allowance);
  for (const ChoreAssignmentPtr& assignment : m_allowance->ChoreAssignments) {
    if (assignment) m_assignments.push_back(assignment);
  }
  // Chores follow the child's own order here, while a chore's children follow the group order.
  std::ranges::stable_sort(m_assignments, {}, [](const ChoreAssignmentPtr& a) { return a->order; });
  for (const ChoreAssignmentPtr& assignment : m_assignments) {
    // The id, name and pause state are copied, so a comparison still notices when a shared
    // assignment has changed since.
    m_lines.push_back({assignment->groupid, assignment->chorename, assignment->IsPaused()});
  }
}

bool ChoreChartChildInfo::operator==(const ChoreChartChildInfo& other) const {
  if (m_frame != other.m_frame || !m_allowance || !other.m_allowance) return false;
  if (!(m_shown == other.m_shown) || m_lines != other.m_lines) return false;
  const auto same = [](const auto& a, const auto& b) {
    return a.first == b.first && a.second && b.second && a.second->Equals(b.second.get());
  };
  // Only groups with a line are compared; events of a group the child is no longer assigned to
  // make no difference. A null occurrence on either side counts as a difference.
  for (const Named& line : m_lines) {
    if (!std::ranges::equal(GetGroupEvents(line.groupid), other.GetGroupEvents(line.groupid), same)) return false;
  }
  return true;
}

ChoreChartDays& ChoreChartChildInfo::GetGroupEvents(int groupid) const {
  // As with the chore info, a missing entry is added empty. Without a child the key is -1.
  return (*m_groups)[groupid][m_allowance ? m_allowance->allowancepk : -1];
}

const ChoreChartLine& ChoreChartChildInfo::Line(int line) const {
  m_placed.resize(m_assignments.size());
  std::optional<ChoreChartLine>& placed = m_placed.at(line);
  if (!placed) {
    const int group = m_assignments[line]->groupid;
    placed = PlaceChoreChartLine(group, GetGroupEvents(group), m_frame.firstDate);
  }
  return *placed;
}

ChoreChartLine PlaceChoreChartLine(int key, const ChoreChartDays& days, const TQDate& firstDate) {
  ChoreChartLine line{key, {}};
  line.cells.reserve(days.size());
  for (const auto& [day, occurrence] : days) {
    if (!occurrence) continue;
    const std::optional<TQDate> start = TQDate::FromIsoDateString(occurrence->Date);
    const std::optional<TQDate> end = TQDate::FromIsoDateString(occurrence->EndDate);
    // An occurrence without two readable dates can't be placed and gets no cell.
    if (!start || !end) continue;
    // Offsets count from the first date, with the end day included: with a chart from 1 June, 3 to
    // 5 June becomes start 2, end 4.
    line.cells.push_back({day, *start, occurrence, *start - firstDate, *end - firstDate, 0});
  }
  std::ranges::stable_sort(line.cells, {}, &ChoreChartCell::start);
  int reach = std::numeric_limits<int>::min();
  // The latest end so far, which needs the sort above: ends of 6, 3 and 8 give reaches of 6, 6 and
  // 8. As it never falls along the line, a search can find the first cell that still reaches a
  // given day.
  for (ChoreChartCell& cell : line.cells) cell.reach = reach = std::max(reach, cell.end);
  return line;
}

ChoreChartAssembly AssembleChoreChart(const std::vector<AllowancePtr>& children, const TQDate& today) {
  ChoreChartAssembly chart;
  // The chart covers at least a week either side of today; widen can only stretch it.
  chart.firstDate = today - 7;
  chart.lastDate = today + 7;
  const auto widen = [&chart](const TQDate& day) {
    chart.firstDate = std::min(chart.firstDate, day);
    chart.lastDate = std::max(chart.lastDate, day);
  };
  const ChoreEventInfo::DoneAction nothing = [](ChoreEventInfo&) {};
  ChoreChartGroups& groups = *chart.groups;

  for (const AllowancePtr& child : children) {
    if (!child) continue;
    for (const ChoreAssignmentPtr& assignment : child->ChoreAssignments) {
      if (assignment) chart.groupAssignments[assignment->groupid].push_back(assignment);
    }
    for (const ChoreEventPtr& instance : child->ChoreEvents) {
      const std::optional<TQDate> day = instance ? instance->GetDisplayDate() : std::nullopt;
      if (!day) continue;
      widen(*day);
      // One occurrence is kept for a child, group and day, so a later event on the same day
      // replaces the earlier one.
      groups[instance->groupid][child->allowancepk][*day] =
          ChoreEventInfo::Make(*instance, child->allowancepk, GetWhenType(*day, today), nothing);
    }
  }
  // Planned periods come after the recorded events, so that a day which already has an event keeps
  // it.
  for (const AllowancePtr& child : children) {
    if (!child) continue;
    for (const ChoreAssignmentPtr& assignment : child->ChoreAssignments) {
      // A paused chore gets no planned boxes, though its recorded events stay on the chart.
      if (!assignment || assignment->IsPaused()) continue;
      for (const AssignedPtr& period : assignment->assigned) {
        if (!period) continue;
        const TQDate start = period->startDate;
        // Planned days before today are left out; today itself counts.
        if (start < today) continue;
        widen(start);
        ChoreChartDays& days = groups[assignment->groupid][child->allowancepk];
        if (days.contains(start)) continue;
        days[start] = ChoreEventInfo::Make(*assignment, start, start + period->k, child->allowancepk,
                                           GetWhenType(start, today), nothing);
      }
    }
  }
  // The day each box has its tick on, fixed now so that two builds of the same chores compare equal.
  for (auto& [group, children] : groups) {
    for (auto& [child, days] : children) {
      for (auto& [day, occurrence] : days) occurrence->CheckedDate = ChoreChartCheckedDate(*occurrence, today);
    }
  }
  return chart;
}

ChoreChartPeriod CurrentChoreChartPeriod(const UserProfile& profile, const TQDate& today) {
  ChoreChartPeriod period;
  switch (profile.allowanceperiod) {
    // A daily period has no bounds, just a place to scroll to. Repeat types not handled here
    // return an empty period.
    case AllowanceRepeatTypes::Daily: period.scrollTo = today - 2; return period;
    case AllowanceRepeatTypes::Weekly: {
      // The second % 7 keeps the result within 0 to 6 when the difference is negative: weekday 1
      // with offset 5 gives -4, then 3, so the period began three days ago.
      const int back = ((today.WireWeekday() - profile.allowanceoffset) % 7 + 7) % 7;
      period.left = today - back;
      period.right = *period.left + 6;
      break;
    }
    case AllowanceRepeatTypes::Monthly: {
      const std::vector<int>& offsets = profile.allowanceoffsets;
      if (offsets.empty()) {
        period.scrollTo = today - 2;
        return period;
      }
      // Offsets count from zero, so offset 0 is the 1st of the month.
      const auto dayOf = [&today](int offset) { return TQDate(today.Year(), today.Month(), offset + 1); };
      // Relies on the offsets being in ascending order, as the entry before the one found is taken
      // as the period's start.
      const auto next = std::ranges::find_if(offsets, [&today](int offset) { return offset + 1 > today.Day(); });
      if (next != offsets.end()) {
        // With offsets 0 and 14, the 10th falls in the 1st to the 14th. With 4 and 19, the 2nd
        // comes before both, so the period runs from the 20th of last month to the 4th.
        period.right = dayOf(*next) - 1;
        period.left = next != offsets.begin() ? dayOf(*(next - 1)) : dayOf(offsets.back()).AddMonths(-1);
      } else {
        // Past the last offset the period runs into next month: with 0 and 14, the 20th gives the
        // 15th to the month's last day.
        period.left = dayOf(offsets.back());
        period.right = dayOf(offsets.front()).AddMonths(1) - 1;
      }
      break;
    }
    default: return period;
  }
  // Weekly and monthly periods alone get here, both with left set. The scroll starts two days
  // early.
  period.scrollTo = *period.left - 2;
  return period;
}

std::optional<TQDate> RefineChoreChartScroll(const ChoreChartPeriod& period, const TQDate& today, int columns) {
  if (!period.left || !period.right) return period.scrollTo;
  const TQDate& left = *period.left;
  const TQDate& right = *period.right;
  const int span = right - left;
  // When the view is wide enough, the spare columns are split on both sides: a week has a span of
  // 6, so ten columns start (10 - 6) / 2 = 2 days before it.
  if (columns >= span) return left - (columns - span) / 2;
  const int half = columns / 2;
  const int before = today - left;
  const int after = right - today;
  // In a narrower view today is centred unless that would pass the nearer end. For the 1st to the
  // 30th in nine columns, the 3rd scrolls to the 1st, the 12th to the 8th, and the 28th to the
  // 22nd, so that the 30th is the last column.
  if (before <= after) return before <= half ? left : today - half;
  return after <= half ? right - (columns - 1) : today - half;
}

TQDate ChoreChartCheckedDate(const ChoreEventInfo& occurrence, const TQDate& today) {
  const std::optional<TQDate> start = TQDate::FromIsoDateString(occurrence.Date);
  const std::optional<TQDate> end = TQDate::FromIsoDateString(occurrence.EndDate);
  // The first ten characters hold the date, so a time after it is ignored.
  const std::optional<TQDate> done =
      occurrence.DoneDate ? TQDate::FromIsoDateString(occurrence.DoneDate->left(10)) : std::nullopt;
  // A done date outside the occurrence is passed over, and today, moved to the nearest day of the
  // occurrence, is used. For the 3rd to the 5th, today the 1st gives the 3rd, the 4th stays, and
  // the 9th gives the 5th.
  if (done && start && end && *start <= *done && *done <= *end) return *done;
  TQDate day = today;
  if (start && day < *start) day = *start;
  if (end && day > *end) day = *end;
  return day;
}

}  // namespace kelvo
