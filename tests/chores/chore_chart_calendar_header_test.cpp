#include <gtest/gtest.h>

#include <QSignalSpy>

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

// Forty days of 50 points, the header showing a little over five of them.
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
  // Every day has a view, in order, where its column begins.
  void ExpectEveryDayInPlace(double column = kColumn) {
    header->ForceGetContentLayoutSize();
    const std::vector<BaseScrollItem*> views = header->Items();
    ASSERT_EQ(static_cast<int>(views.size()), kDays);
    for (int index = 0; index < kDays; ++index) {
      EXPECT_EQ(static_cast<const ChoreChartDayHeaderInfo*>(views[index]->Data().get())->Index(), index);
      EXPECT_DOUBLE_EQ(views[index]->x(), index * column) << index;
      EXPECT_EQ(header->DayView(index), views[index]);
    }
    EXPECT_DOUBLE_EQ(header->Content()->width(), kDays * column);
  }

  Stage stage;
  TQDate first{2026, 3, 1};
  ChoreChartCalendarHeaderScrollList* header = nullptr;
};

TEST_F(DaysHeader, MakesTheDaysInSightFirstInTheirPlaceAndTheOthersAroundThemLater) {
  QSignalSpy inSight(header, &ScrollList::SetupDataDoneEvent);
  QSignalSpy everyDay(header, &ChoreChartCalendarHeaderScrollList::DaysMadeEvent);
  header->SetupDays(Days(), 20, 26, 4);
  stage.device.RunFrames(1);
  EXPECT_EQ(inSight.count(), 1);
  EXPECT_EQ(everyDay.count(), 0);
  EXPECT_EQ(header->Items().size(), 7u);
  EXPECT_EQ(header->DayView(19), nullptr);
  EXPECT_EQ(header->DayView(27), nullptr);
  ASSERT_NE(header->DayView(20), nullptr);
  EXPECT_DOUBLE_EQ(header->DayView(20)->x(), 20 * kColumn);
  EXPECT_DOUBLE_EQ(header->Content()->width(), kDays * kColumn) << "the missing days keep their room";
  EXPECT_EQ(header->DaysLeft(), 0);

  header->ShowDay(21);
  EXPECT_DOUBLE_EQ(header->Content()->x(), -21 * kColumn);
  for (int frame = 0; frame < 20 && everyDay.count() == 0; ++frame) stage.device.RunFrames(1);
  EXPECT_EQ(everyDay.count(), 1);
  ExpectEveryDayInPlace();
  EXPECT_DOUBLE_EQ(header->Content()->x(), -21 * kColumn) << "the days made later move nothing in sight";

  // New days fill the views there are, all at once.
  header->SetupDays(Days(60), 20, 26, 4);
  stage.device.RunFrames(1);
  EXPECT_EQ(everyDay.count(), 2);
  ExpectEveryDayInPlace(60);
}

TEST_F(DaysHeader, ShowingADayBeforeThoseMadeMakesTheEarlierDaysAtOnce) {
  header->SetupDays(Days(), 20, 26, 4);
  stage.device.RunFrames(1);
  header->ShowDay(3);
  EXPECT_EQ(header->DaysLeft(), 0);
  ASSERT_NE(header->DayView(3), nullptr);
  EXPECT_DOUBLE_EQ(header->DayView(3)->x(), 3 * kColumn);
  EXPECT_DOUBLE_EQ(header->Content()->x(), -3 * kColumn);
  stage.device.RunFrames(20);
  ExpectEveryDayInPlace();
}

}  // namespace
}  // namespace kelvo
