#include <gtest/gtest.h>

#include <QSignalSpy>
#include <cmath>
#include <map>
#include <string>

#include "model/allowance.h"
#include "screens/chores/chore_chart_header.h"
#include "support/stage.h"

namespace kelvo {
namespace {

TEST(ChoreChartCalendarHeader, ShowsAChildUpwardsAndHandsOverItsKeyWhenTapped) {
  Stage stage;
  auto* cell = stage.Show<ChoreChartCalendarHeader>("import Kelvo.Chores; ChoreChartCalendarHeader { height: 600 }");
  Allowance child;
  child.allowancepk = 42;
  child.name = "<b>Ann</b>";
  int tapped = -1;
  cell->setAllowance(child, [&tapped](int key) { tapped = key; });
  stage.device.RunFrames(2);
  EXPECT_EQ(cell->AllowancePk(), 42);
  EXPECT_EQ(cell->NameText->Text(), "<b>Ann</b>");
  EXPECT_EQ(cell->width(), ChoreChartCalendarHeader::kWidth);
  EXPECT_DOUBLE_EQ(cell->TextLength(), 600 - 2 * cell->Padding);
  EXPECT_DOUBLE_EQ(cell->getPreferredHeightFromText(), cell->NameText->implicitWidth() + 2 * cell->Padding);
  stage.finger.Tap(cell);
  EXPECT_EQ(tapped, 42);
}

// Forty days of 50 points from the 1st of March, the header showing a little over five of them.
struct DaysHeader : testing::Test {
  static constexpr double kColumn = 50;
  static constexpr int kDays = 40;

  void SetUp() override {
    header = stage.Show<ChoreChartCalendarHeaderScrollList>(
        "import Kelvo.Chores; ChoreChartCalendarHeaderScrollListBase { width: 280; height: 80; horizontal: true; "
        "vertical: false; autoSnapMethod: ScrollListBase.TopLeftSnap; "
        "viewTemplate: Component { ChoreChartDayHeaderItem {} } }");
  }
  std::vector<RowDataPtr> Days(double column = kColumn) const {
    std::vector<RowDataPtr> days;
    days.reserve(kDays);
    for (int index = 0; index < kDays; ++index)
      days.push_back(std::make_shared<ChoreChartDayHeaderInfo>(index, first + index, 30, first + 30, column));
    return days;
  }
  void ScrollTo(double left) {
    header->Content()->setX(-left);
    stage.device.RunFrames(1);
  }
  // Every day that reaches into sight is drawn where its column begins, with its own number, and only the days next
  // to those in sight have views besides.
  void ExpectSightShown(const std::string& when, double column = kColumn) {
    header->ForceGetContentLayoutSize();
    EXPECT_DOUBLE_EQ(header->Content()->width(), kDays * column) << when << ": every day keeps its room";
    const double left = -header->Content()->x();
    const double right = left + header->Viewport()->width();
    int inSight = 0;
    for (int index = 0; index < kDays; ++index) {
      if ((index + 1) * column <= left || index * column >= right) continue;
      ++inSight;
      auto* day = qobject_cast<ChoreChartDayHeaderItem*>(header->ColumnView(index));
      ASSERT_TRUE(day) << when << ", day " << index;
      EXPECT_DOUBLE_EQ(day->x(), index * column) << when << ", day " << index;
      EXPECT_EQ(day->Day->Text(), QString::number((first + index).Day())) << when << ", day " << index;
      EXPECT_TRUE(day->InSight()) << when << ", day " << index;
    }
    EXPECT_LE(static_cast<int>(header->Items().size()), inSight + 2) << when;
  }
  // The months' names that show, by where they stand in the content.
  std::map<int, QString> MonthNames() {
    std::map<int, QString> names;
    for (BaseScrollItem* view : header->Items()) {
      auto* day = qobject_cast<ChoreChartDayHeaderItem*>(view);
      if (day->InSight() && !day->Month->Text().isEmpty())
        names[static_cast<int>(std::lround(day->x() + day->MonthShift()))] = day->Month->Text();
    }
    return names;
  }

  Stage stage;
  TQDate first{2026, 3, 1};
  ChoreChartCalendarHeaderScrollList* header = nullptr;
};

TEST_F(DaysHeader, MakesTheDaysSoonInSightFirstAndThenKeepsViewsOnlyForTheDaysInSight) {
  QSignalSpy filled(header, &ScrollList::SetupDataDoneEvent);
  header->SetupColumns(Days(), kColumn, std::pair{20, 26});
  stage.device.RunFrames(1);
  EXPECT_EQ(filled.count(), 1);
  EXPECT_EQ(header->ColumnsWithViews(), std::pair(20, 26));
  ASSERT_NE(header->ColumnView(20), nullptr);
  EXPECT_DOUBLE_EQ(header->ColumnView(20)->x(), 20 * kColumn);
  EXPECT_EQ(header->ColumnView(19), nullptr);
  EXPECT_EQ(header->EdgeLeft(), 0);
  stage.device.RunFrames(2);
  EXPECT_EQ(header->ColumnsWithViews(), std::pair(20, 26)) << "held for the scroll to come";

  header->ShowColumn(21, false);
  EXPECT_DOUBLE_EQ(header->Content()->x(), -21 * kColumn);
  ExpectSightShown("day 21 at the left edge");
  // Across the whole header and back, in steps of less than a column and of several.
  for (double left = 21 * kColumn; left <= kDays * kColumn - 280; left += 35) {
    ScrollTo(left);
    ExpectSightShown("right to " + std::to_string(left));
  }
  for (double left = kDays * kColumn - 280; left >= 0; left -= 170) {
    ScrollTo(left);
    ExpectSightShown("left to " + std::to_string(left));
  }
  ScrollTo(30 * kColumn);
  ExpectSightShown("a jump");

  // New days, without a scroll to come, show where the header is.
  header->SetupColumns(Days(60), 60);
  stage.device.RunFrames(1);
  EXPECT_EQ(filled.count(), 2);
  ExpectSightShown("wider days", 60);
}

TEST_F(DaysHeader, ShowingADayOutOfSightPutsItAtTheLeftEdge) {
  header->SetupColumns(Days(), kColumn, std::pair{20, 26});
  stage.device.RunFrames(1);
  header->ShowColumn(3, false);
  ASSERT_NE(header->ColumnView(3), nullptr);
  EXPECT_DOUBLE_EQ(header->ColumnView(3)->x(), 3 * kColumn);
  EXPECT_DOUBLE_EQ(header->Content()->x(), -3 * kColumn);
  ExpectSightShown("day 3");
  header->ShowColumn(kDays - 1, false);
  EXPECT_DOUBLE_EQ(header->Content()->x(), -(kDays * kColumn - 280)) << "as far as the header reaches";
  ExpectSightShown("the last day");
}

// A month's name keeps to the left edge from its first day until it reaches the 26th, and stays behind there.
TEST_F(DaysHeader, AMonthsNameSlidesAlongTheLeftEdgeUntilTheTwentySixth) {
  header->SetupColumns(Days(), kColumn);
  stage.device.RunFrames(1);
  const QString march = first.MonthName();
  const QString april = (first + 31).MonthName();
  const struct {
    double left;
    std::map<int, QString> names;
  } cases[] = {
      {0, {{0, march}}},
      {7 * kColumn + 20, {{7 * kColumn + 20, march}}},
      {24 * kColumn, {{24 * kColumn, march}}},
      {27 * kColumn + 10, {{25 * kColumn, march}, {31 * kColumn, april}}},
      {33 * kColumn, {{33 * kColumn, april}}},
      {2 * kColumn, {{2 * kColumn, march}}},
  };
  for (const auto& [left, names] : cases) {
    ScrollTo(left);
    std::map<int, QString> shown = MonthNames();
    // A name that has stayed behind out of sight counts for nothing.
    std::erase_if(shown, [&](const auto& name) { return name.first < left - 3 * kColumn; });
    EXPECT_EQ(shown, names) << "left edge at " << left;
  }
}

}  // namespace
}  // namespace kelvo
