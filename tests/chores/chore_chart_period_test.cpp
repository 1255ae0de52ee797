/*
 * Checks the date arithmetic behind the chore chart, with fixed dates and without a screen. Small
 * builders make profiles whose pay rhythm goes into CurrentChoreChartPeriod, and the resulting
 * period then goes into RefineChoreChartScroll together with today and the number of columns that
 * fit. The last test feeds occurrences to PlaceChoreChartLine and compares columns counted from
 * the chart's first day. Days are passed in, so the results don't depend on the clock.
 */
#include <gtest/gtest.h>

#include "model/user_profile.h"
#include "screens/chores/chore_chart_data.h"

namespace kelvo {
namespace {

TQDate Day(int year, int month, int day) { return TQDate(year, month, day); }

// The offset counts weekdays from Monday as 0, so 4 is Friday. For Wednesday 12 March that gives a
// period from Friday the 7th to Thursday the 13th.
UserProfile Weekly(int offset) {
  UserProfile profile;
  profile.allowanceperiod = AllowanceRepeatTypes::Weekly;
  profile.allowanceoffset = offset;
  return profile;
}

// The offsets are days of the month counted from 0: {0, 14} means the 1st and the 15th. An empty
// list is allowed and yields no period.
UserProfile Monthly(std::vector<int> offsets) {
  UserProfile profile;
  profile.allowanceperiod = AllowanceRepeatTypes::Monthly;
  profile.allowanceoffsets = std::move(offsets);
  return profile;
}

TEST(ChoreChartPeriod, BracketsTheCurrentPayPeriod) {
  // 12 March 2025 is a Wednesday.
  const TQDate wednesday = Day(2025, 3, 12);
  struct Case {
    const char* what;
    UserProfile profile;
    TQDate today;
    std::optional<TQDate> left, right;
  };
  // Both ends belong to the period, so it closes on the day before the next pay day. With a single
  // pay day it may cross the year: for the 5th alone, 2 January 2027 lies between 5 December 2026
  // and 4 January 2027.
  const std::vector<Case> cases = {
      {"weekly from Monday", Weekly(0), wednesday, Day(2025, 3, 10), Day(2025, 3, 16)},
      {"weekly from Friday", Weekly(4), wednesday, Day(2025, 3, 7), Day(2025, 3, 13)},
      {"weekly from today's weekday", Weekly(2), wednesday, wednesday, Day(2025, 3, 18)},
      {"1st and 15th, on the 10th", Monthly({0, 14}), Day(2025, 3, 10), Day(2025, 3, 1), Day(2025, 3, 14)},
      {"1st and 15th, on the 20th", Monthly({0, 14}), Day(2025, 3, 20), Day(2025, 3, 15), Day(2025, 3, 31)},
      {"1st and 15th, on the 1st", Monthly({0, 14}), Day(2025, 3, 1), Day(2025, 3, 1), Day(2025, 3, 14)},
      {"1st and 15th, on the 15th", Monthly({0, 14}), Day(2025, 3, 15), Day(2025, 3, 15), Day(2025, 3, 31)},
      {"three pay days, on the 5th", Monthly({0, 9, 19}), Day(2025, 3, 5), Day(2025, 3, 1), Day(2025, 3, 9)},
      {"the 5th alone, early in January", Monthly({4}), Day(2027, 1, 2), Day(2026, 12, 5), Day(2027, 1, 4)},
      {"the 10th alone, late in December", Monthly({9}), Day(2026, 12, 20), Day(2026, 12, 10), Day(2027, 1, 9)},
      {"monthly without pay days", Monthly({}), wednesday, std::nullopt, std::nullopt},
      {"daily",
       [] {
         UserProfile daily;
         daily.allowanceperiod = AllowanceRepeatTypes::Daily;
         return daily;
       }(),
       wednesday, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    const ChoreChartPeriod period = CurrentChoreChartPeriod(c.profile, c.today);
    EXPECT_EQ(period.left, c.left) << c.what;
    EXPECT_EQ(period.right, c.right) << c.what;
    // The first scroll target leaves two days of room before the period, or before today when
    // there is no period.
    EXPECT_EQ(period.scrollTo, c.left ? *c.left - 2 : c.today - 2) << c.what;
  }
}

TEST(ChoreChartPeriod, ScrollsToThePeriodOrToAsMuchOfItAroundTodayAsFits) {
  const ChoreChartPeriod week = CurrentChoreChartPeriod(Weekly(0), Day(2025, 3, 12));
  // Seven of the 14 columns are left over beside the week. The view starts on 6 March, with four
  // spare days before Monday and three after Sunday.
  EXPECT_EQ(RefineChoreChartScroll(week, Day(2025, 3, 12), 14), Day(2025, 3, 10) - 4) << "the week in the middle";

  ChoreChartPeriod fortnight;
  fortnight.left = Day(2025, 3, 1);
  fortnight.right = Day(2025, 3, 14);
  fortnight.scrollTo = *fortnight.left - 2;
  // Fourteen days don't fit five columns, so today goes in the middle, with the 8th to the 12th in
  // view. The next two cases are held at the period's ends: centring on the 2nd would begin in
  // February, so the view starts on the 1st, and for the 14th it starts on the 10th to end on the
  // last day.
  EXPECT_EQ(RefineChoreChartScroll(fortnight, Day(2025, 3, 10), 5), Day(2025, 3, 8));
  EXPECT_EQ(RefineChoreChartScroll(fortnight, Day(2025, 3, 2), 5), Day(2025, 3, 1));
  EXPECT_EQ(RefineChoreChartScroll(fortnight, Day(2025, 3, 14), 5), Day(2025, 3, 10));

  const ChoreChartPeriod none = CurrentChoreChartPeriod(Monthly({}), Day(2025, 3, 12));
  // Without a period there is nothing to hold the view to, and today simply stands third of the
  // five columns.
  EXPECT_EQ(RefineChoreChartScroll(none, Day(2025, 3, 12), 5), Day(2025, 3, 10));
}

// A line's cells come by their first day, each with the furthest column that it or any before it reaches, so that a
// long box that began out of sight is still found; an occurrence whose days can't be read is left out.
TEST(ChoreChartLine, PlacesCellsByTheirFirstDayAndKeepsTheFurthestReach) {
  const TQDate first = Day(2025, 3, 1);
  const auto occurrence = [](const char* start, const char* end) {
    auto info = std::make_shared<ChoreEventInfo>();
    info->Date = start;
    info->EndDate = end;
    return info;
  };
  // Kept under the day each shows on, which for the long one is its last.
  const ChoreChartDays days = {
      {Day(2025, 3, 9), occurrence("2025-03-02", "2025-03-09")},
      {Day(2025, 3, 4), occurrence("2025-03-04", "2025-03-04")},
      {Day(2025, 3, 3), occurrence("2025-03-03", "2025-03-05")},
      {Day(2025, 3, 12), occurrence("soon", "2025-03-12")},
  };
  const ChoreChartLine line = PlaceChoreChartLine(7, days, first);
  EXPECT_EQ(line.key, 7);
  ASSERT_EQ(line.cells.size(), 3u);
  // Columns count from 1 March as 0, so 2 to 9 March is columns 1 to 8. The later two boxes end at
  // columns 4 and 3 but keep a reach of 8, because the long box before them gets that far. The
  // first field is the key the occurrence was kept under, not its first day.
  const std::vector<std::tuple<TQDate, int, int, int>> expected = {
      {Day(2025, 3, 9), 1, 8, 8}, {Day(2025, 3, 3), 2, 4, 8}, {Day(2025, 3, 4), 3, 3, 8}};
  for (size_t index = 0; index < expected.size(); ++index) {
    const ChoreChartCell& cell = line.cells[index];
    EXPECT_EQ(std::make_tuple(cell.day, cell.start, cell.end, cell.reach), expected[index]) << index;
    EXPECT_EQ(cell.startDate, first + cell.start) << index;
  }
}

}  // namespace
}  // namespace kelvo
