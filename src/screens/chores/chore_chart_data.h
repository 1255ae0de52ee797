#pragma once

#include <QRectF>
#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "controls/lists/row_data.h"
#include "model/allowance.h"
#include "model/chore_assignment.h"
#include "model/tq_date.h"
#include "platform/callback.h"
#include "screens/chores/chore_event_info.h"

namespace kelvo {

class UserProfile;

// The chart's occurrences: by chore group, then by child, then by the day a cell starts on. The screen owns one for
// each build of the chart; rows and cells change its occurrences in place.
using ChoreChartDays = std::map<TQDate, ChoreEventInfoPtr>;
using ChoreChartChildDays = std::map<int, ChoreChartDays>;
using ChoreChartGroups = std::map<int, ChoreChartChildDays>;
using ChoreChartGroupsPtr = std::shared_ptr<ChoreChartGroups>;

// What every row of one build of the chart shares: its days, the current pay period, today, and the sizes of its
// columns and lines, in layout units.
struct ChoreChartFrame {
  bool operator==(const ChoreChartFrame&) const = default;

  // The number of day columns.
  int Columns() const { return lastDate - firstDate + 1; }

  TQDate firstDate;
  TQDate lastDate;
  std::optional<TQDate> leftDate;
  std::optional<TQDate> rightDate;
  TQDate todayDate;
  double leftSideWidth = 200;
  double columnWidth = 60;
  double rowHeight = 60;
  double checkBoxMargin = 5;
};

// One occurrence on a line of the chart, placed on the columns of its days.
struct ChoreChartCell {
  // The day it is kept under in its line, and its first day.
  TQDate day;
  TQDate startDate;
  ChoreEventInfoPtr occurrence;
  // Columns of its first and last day, and the last column that it or any cell before it in the line reaches.
  int start = 0;
  int end = 0;
  int reach = 0;
};

// The occurrences of one line of a chart row, by their first column, so that the cells in sight are found by a search
// rather than a walk through every day the line holds. `key` is the line's child or group.
struct ChoreChartLine {
  int key = -1;
  std::vector<ChoreChartCell> cells;
};

// Reads the days of a line's occurrences; one without readable days is left out.
ChoreChartLine PlaceChoreChartLine(int key, const ChoreChartDays& days, const TQDate& firstDate);

// The record of a chart row that shows one chore group: the group's assignments in rotation order, one line for each
// child, and the texts under its name.
class ChoreChartChoreInfo : public BaseScrollData<ChoreChartChoreInfo> {
 public:
  using MenuEvent = Callback<int, const QRectF&>;

  ChoreChartChoreInfo(const std::vector<ChoreAssignmentPtr>& assignments, ChoreChartGroupsPtr groups,
                      const ChoreChartFrame& frame);

  // Only the very same build of a group is equal, so every build of the chart fills its group rows again.
  bool operator==(const ChoreChartChoreInfo& other) const { return m_assignments == other.m_assignments; }

  const ChoreAssignment* FirstAssignment() const;
  const std::vector<ChoreAssignment>& ChoreAssignments() const { return *m_assignments; }
  int groupid() const;
  QString Name() const;
  QString Description() const;
  ChoreTypes ChoreType() const;
  QString Image() const;
  int Theme() const;
  bool isPaused() const;

  // The child's occurrences in this group, made empty when the child has none yet.
  ChoreChartDays& GetChoreEventInfoForAllowance(int allowancePk) const;
  // The line of the `line`th child, read the first time it is asked for and kept with the record.
  const ChoreChartLine& Line(int line) const;
  const ChoreAssignment* ChoreAssignmentForAllowancePK(int allowancePk) const;
  bool isAssignedTo(int allowancePk) const;

  QString Status() const;
  // What the group pays each child, or that it pays them differently.
  QString GetRewardText() const;
  QString Schedule() const;

  // Opens the row's menu from `rect`, the edit button on the screen.
  void editAssignment(const QRectF& rect) const;

  int Index() const { return m_index; }
  void setIndex(int index) { m_index = index; }
  bool IsExpanded() const { return m_expanded; }
  void SetIsExpanded(bool expanded) const { m_expanded = expanded; }
  const ChoreChartFrame& Frame() const { return m_frame; }
  void SetLeftSideWidth(double width) { m_frame.leftSideWidth = width; }

  MenuEvent ChorePopupMenuEvent;

 private:
  int m_index = -1;
  // The row view keeps it here, so that a recycled view opens again as the user left it.
  mutable bool m_expanded = false;
  ChoreChartFrame m_frame;
  std::shared_ptr<const std::vector<ChoreAssignment>> m_assignments;
  ChoreChartGroupsPtr m_groups;
  mutable std::vector<std::optional<ChoreChartLine>> m_placed;
};

// The record of a chart row that shows one child, with a line for each of the child's chores.
class ChoreChartChildInfo : public BaseScrollData<ChoreChartChildInfo> {
 public:
  ChoreChartChildInfo(AllowancePtr allowance, ChoreChartGroupsPtr groups, const ChoreChartFrame& frame);

  // A child whose name, picture, chores and occurrences are as they were, on the same days, is equal, so that its row
  // is neither filled again nor left with boxes that no longer fit the days. What the row shows of the child is taken
  // when the record is made, since the manager changes its records in place.
  bool operator==(const ChoreChartChildInfo& other) const;

  const AllowancePtr& allowance() const { return m_allowance; }
  // By the child's own order, as it was when the record was made.
  const std::vector<ChoreAssignmentPtr>& ChoreAssignments() const { return m_assignments; }
  // The child's occurrences in a group, made empty when missing.
  ChoreChartDays& GetGroupEvents(int groupid) const;
  // The line of the `line`th chore, read the first time it is asked for and kept with the record.
  const ChoreChartLine& Line(int line) const;

  const ChoreChartFrame& Frame() const { return m_frame; }
  void SetLeftSideWidth(double width) { m_frame.leftSideWidth = width; }

 private:
  // What the row shows of one of the child's chores.
  struct Named {
    bool operator==(const Named&) const = default;

    int groupid;
    QString chorename;
    bool paused;
  };

  ChoreChartFrame m_frame;
  AllowancePtr m_allowance;
  Allowance::BasicDisplayInfo m_shown;
  std::vector<ChoreAssignmentPtr> m_assignments;
  std::vector<Named> m_lines;
  ChoreChartGroupsPtr m_groups;
  mutable std::vector<std::optional<ChoreChartLine>> m_placed;
};

// One day of the chart's header.
class ChoreChartDayHeaderInfo : public BaseScrollData<ChoreChartDayHeaderInfo> {
 public:
  ChoreChartDayHeaderInfo(int index, const TQDate& date, int indexToday, const TQDate& dateToday, double columnWidth)
      : m_index(index), m_date(date), m_indexToday(indexToday), m_dateToday(dateToday), m_columnWidth(columnWidth) {}

  bool operator==(const ChoreChartDayHeaderInfo& other) const {
    return m_index == other.m_index && m_date == other.m_date && m_indexToday == other.m_indexToday &&
           m_dateToday == other.m_dateToday && m_columnWidth == other.m_columnWidth;
  }

  int Index() const { return m_index; }
  const TQDate& Date() const { return m_date; }
  int IndexToday() const { return m_indexToday; }
  const TQDate& DateToday() const { return m_dateToday; }
  double ColumnWidth() const { return m_columnWidth; }

 private:
  int m_index;
  TQDate m_date;
  int m_indexToday;
  TQDate m_dateToday;
  double m_columnWidth;
};

// What the chart is built from: every child's occurrences, at most one for a group, child and day, and the days that
// take them all in.
struct ChoreChartAssembly {
  ChoreChartGroupsPtr groups = std::make_shared<ChoreChartGroups>();
  // Every assignment of each group, children in their order.
  std::map<int, std::vector<ChoreAssignmentPtr>> groupAssignments;
  TQDate firstDate;
  TQDate lastDate;
};

// A week either side of today, widened to every stored instance's day and every scheduled start from today on. A
// stored instance wins its day over a scheduled one; of two stored ones the later in the child's list wins.
ChoreChartAssembly AssembleChoreChart(const std::vector<AllowancePtr>& children, const TQDate& today);

// The current pay period, bracketed over the header, and the day the chart first scrolls to.
struct ChoreChartPeriod {
  std::optional<TQDate> left;
  std::optional<TQDate> right;
  std::optional<TQDate> scrollTo;
};

ChoreChartPeriod CurrentChoreChartPeriod(const UserProfile& profile, const TQDate& today);
// Where the header comes to rest when it shows `columns` whole days: the period centred, or as much of it around today
// as fits.
std::optional<TQDate> RefineChoreChartScroll(const ChoreChartPeriod& period, const TQDate& today, int columns);

// The day the tick of a cell stands on: its done day when that lies within its days, else today held within them.
TQDate ChoreChartCheckedDate(const ChoreEventInfo& occurrence, const TQDate& today);

}  // namespace kelvo
