/*
 * Tests the arithmetic behind the graph without a screen: which days are in view, the value range
 * that fits them, the date labels and the pieces of the line. Most tests feed columns made by Days
 * through Chart::Show and then move the view with MoveScale, whose arguments are the point held,
 * the distance dragged and the pinch. The scale carries its state from one call to the next, so
 * the order of calls within a test matters.
 */
#include "screens/ledger/graph_scale.h"

#include <gmock/gmock.h>

#include <cmath>

#include "support/model_values.h"
#include "support/test_device.h"

namespace kelvo {
namespace {

// Columns `first` to `last` with the balances given, one a day, or one balance for all of them.
std::vector<GraphColumnData> Days(int first, std::vector<int> balances) {
  std::vector<GraphColumnData> columns;
  // The first column starts at its own balance and so is flat; each later one starts where the day
  // before ended. {5, 8} gives 5 to 5, then 5 to 8.
  int previous = balances.empty() ? 0 : balances.front();
  for (size_t i = 0; i < balances.size(); ++i) {
    columns.push_back({first + static_cast<int>(i), previous, balances[i], false, false});
    previous = balances[i];
  }
  return columns;
}

struct Chart : testing::Test {
  void SetUp() override {
    scale.SetLabelSize({200, 40}, 40);
    scale.SetTodayCaption("Today");
    scale.Resize(1000, 800);
  }
  void Show(const std::vector<GraphColumnData>& columns, int first = 0) {
    scale.SetData(columns);
    // The view is placed after the data is set, so the range is fitted to the columns just given.
    scale.SetCurrentIndex(first);
    scale.UpdateGraph();
  }

  TestDevice device;
  GraphScale scale;
};

TEST_F(Chart, FitsTheScaleToTheDaysInView) {
  struct Case {
    std::vector<int> balances;
    int goal;
    double low, high, step;
    int steps;
    bool goalShown;
  };
  const std::vector<Case> cases{
      {{0, 12, 37, 20}, 0, -10, 40, 10, 5, false},
      {{25, 25, 25}, 0, 24, 26, 1, 2, false},
      // A goal close above the balances stretches the scale; one far above stays out of it.
      {{0, 12, 37, 20}, 45, -10, 50, 10, 6, true},
      {{0, 12, 37, 20}, 80, -10, 40, 10, 5, false},
  };
  for (const Case& c : cases) {
    // Each case gets a new scale, because a used one can hold on to the range of the case before.
    GraphScale fresh;
    fresh.SetLabelSize({200, 40}, 40);
    fresh.Resize(1000, 800);
    fresh.SetGoal(c.goal);
    fresh.SetData(Days(0, c.balances));
    fresh.SetCurrentIndex(0);
    EXPECT_DOUBLE_EQ(fresh.MinViewPart(), c.low) << c.goal;
    EXPECT_DOUBLE_EQ(fresh.MaxViewPart(), c.high) << c.goal;
    EXPECT_DOUBLE_EQ(fresh.Step(), c.step) << c.goal;
    EXPECT_EQ(fresh.CountVertLine(), c.steps) << c.goal;
    // The steps lie between the labels, so there is one label more: from -10 to 40 by 10 makes 5
    // steps and 6 labels.
    EXPECT_EQ(fresh.ValueLabels().size(), static_cast<size_t>(c.steps + 1));
    EXPECT_EQ(fresh.GoalLabel().has_value(), c.goalShown) << c.goal;
    EXPECT_EQ(fresh.Build().goalLine.has_value(), c.goalShown) << c.goal;
  }
}

TEST_F(Chart, KeepsTheLastScaleWhileNoKnownDayIsInView) {
  Show(Days(0, {5, 8, 13, 21}));
  const double low = scale.MinViewPart();
  const double high = scale.MaxViewPart();
  // Column 200 lies far past the four known days, so there is nothing to fit a new range to.
  scale.SetCurrentIndex(200);
  EXPECT_EQ(scale.MinViewPart(), low);
  EXPECT_EQ(scale.MaxViewPart(), high);
  EXPECT_TRUE(std::isfinite(scale.YOfValue(10)));
  EXPECT_EQ(scale.CountVertLine(), 3);
}

TEST_F(Chart, APinchKeepsBetweenSixAndThirtyOneDaysInView) {
  Show(Days(0, std::vector<int>(100, 3)), 40);
  EXPECT_EQ(scale.ItemCount(), GraphScale::kFirstItemCount);
  // Each pinch works on the width the one before left behind. The huge values at both ends try the
  // limits, the small ones the range between.
  for (const double pinch : {-1e9, -5000.0, -300.0, -20.0, 20.0, 300.0, 5000.0, 1e9}) {
    scale.MoveScale(0, 0, pinch);
    EXPECT_GT(scale.ItemWidth(), 0) << pinch;
    EXPECT_GE(scale.ItemCount(), 6) << pinch;
    EXPECT_LE(scale.ItemCount(), 31) << pinch;
  }
  scale.MoveScale(0, 0, -1e9);
  EXPECT_EQ(scale.ItemCount(), 31);
  scale.MoveScale(0, 0, 1e9);
  EXPECT_EQ(scale.ItemCount(), 6);
}

TEST_F(Chart, APinchKeepsTheDayUnderTheFingers) {
  Show(Days(0, std::vector<int>(100, 3)), 40);
  // Positions count from the first day in view: with the view at column 40, position 5 is column
  // 45. After the zoom the same column has another position, hence 45 less the new index below.
  const double x = scale.XOfPosition(5);
  scale.MoveScale(x, 0, 200);
  EXPECT_NEAR(scale.XOfPosition(45 - scale.CurrentIndex()), x, 0.5);
}

TEST_F(Chart, PansNoFurtherThanTheFirstDayAndTwoDaysPastTheLast) {
  Show(Days(0, std::vector<int>(40, 3)), 3);
  scale.MoveScale(0, 10 * scale.ItemWidth(), 0);
  EXPECT_EQ(scale.CurrentIndex(), 0);
  EXPECT_EQ(scale.Offset(), 0);
  // Two fifths of a day to the left leaves column 0 partly outside. The index then names the next
  // column, 1, which begins 0.6 of a width in.
  scale.MoveScale(0, -0.4 * scale.ItemWidth(), 0);
  EXPECT_EQ(scale.CurrentIndex(), 1);
  EXPECT_NEAR(scale.Offset(), 0.6 * scale.ItemWidth(), 0.001);
  scale.MoveScale(0, -1000 * scale.ItemWidth(), 0);
  // The last day in view is the index plus the count less 1, here 41, two days past column 39.
  EXPECT_EQ(scale.CurrentIndex(), 39 - scale.ItemCount() + 3);
  EXPECT_EQ(scale.Offset(), 0);
}

TEST_F(Chart, AsksForTheDaysItLacksOnBothSides) {
  std::vector<std::pair<int, int>> asked;
  scale.SetColumnRequest([&](int first, int last) {
    asked.emplace_back(first, last);
    // The left side is answered with nothing and the right side with columns, so both kinds of
    // answer are met.
    return first > 20 ? Days(first, std::vector<int>(last - first + 1, 4)) : std::vector<GraphColumnData>{};
  });
  scale.SetData(Days(10, std::vector<int>(11, 4)));
  scale.SetCurrentIndex(5);
  EXPECT_THAT(asked, testing::ElementsAre(std::pair(5, 9)));
  asked.clear();
  scale.SetCurrentIndex(12);
  // The days in view end at column 11 + ItemCount(), so the request reaches one column further.
  const int end = 12 + scale.ItemCount();
  EXPECT_THAT(asked, testing::ElementsAre(std::pair(21, end)));
  EXPECT_EQ(scale.Columns().rbegin()->first, end);
}

TEST_F(Chart, DatesCountFromTheStartDayAndTodayFromItsOwnColumn) {
  const TQDate start(2025, 3, 1);
  scale.SetStartDate(start);
  scale.SetTodayIndex(20);
  Show(Days(0, std::vector<int>(40, 3)), 14);
  // An ASSERT inside the lambda leaves only the lambda; the test itself goes on after it.
  const auto check = [&] {
    const std::map<int, GraphScale::Label> labels = scale.DateLabels();
    ASSERT_FALSE(labels.empty());
    for (const auto& [column, label] : labels) {
      // Labels are spaced outwards from today rather than from column 0, so today has a label
      // whenever it is in view.
      EXPECT_EQ((column - scale.TodayIndex()) % scale.BottomTitleSkip(), 0) << column;
      EXPECT_EQ(label.text,
                column == scale.TodayIndex() ? QString("Today") : (start + column).ToLocaleShortDateString())
          << column;
    }
  };
  check();
  EXPECT_TRUE(scale.DateLabels().contains(20));
  // A day later the same view is built with today one column on: its label moves along, the dates stay.
  scale.SetTodayIndex(21);
  scale.UpdateGraph();
  check();
  EXPECT_EQ(scale.DateLabels().at(21).text, "Today");
}

TEST_F(Chart, DrawsAStepForEachChangeAndBreaksTheLineAtAMissingDay) {
  std::vector<GraphColumnData> columns = Days(0, {5, 5, 9, 9});
  // Column 4 is left out to make the gap. Day 5 goes from 9 to 12, yet its piece has two points
  // and not the three of a step.
  columns.push_back({5, 9, 12, false, true});
  Show(columns);
  const GraphScale::Drawing drawing = scale.Build();
  EXPECT_NEAR(drawing.plot.left(), -450, 0.001) << "a tenth of the width is border";
  // Day 0 has no day before it: only its dot. Days 1 and 3 are flat, day 2 steps up, day 5 stands alone.
  ASSERT_EQ(drawing.points.size(), 5U);
  std::vector<size_t> sizes;
  for (const GraphScale::Piece& piece : drawing.pieces) sizes.push_back(piece.points.size());
  EXPECT_THAT(sizes, testing::ElementsAre(2U, 3U, 2U, 2U));
  EXPECT_TRUE(drawing.pieces.back().future);
  EXPECT_DOUBLE_EQ(drawing.pieces.back().points.front().x(), scale.XOfPosition(5));
  // A tap 30 away on both axes still finds the dot with a reach of {40, 40}; one 300 away finds
  // none.
  EXPECT_EQ(GraphScale::HitTest(drawing.points, drawing.points[2].center + QPointF(-30, -30), {40, 40}), 2);
  EXPECT_EQ(GraphScale::HitTest(drawing.points, drawing.points[2].center + QPointF(0, 300), {40, 40}), std::nullopt);
}

TEST_F(Chart, KeepsTheDaysInViewWhenResized) {
  Show(Days(0, std::vector<int>(60, 3)), 10);
  // Zooming first gives a width that differs from the starting one, so a resize that merely
  // started over would be noticed.
  scale.MoveScale(0, 0, 300);
  const int days = scale.ItemCount();
  scale.Resize(2500, 900);
  EXPECT_EQ(scale.ItemCount(), days);
  // The origin lies in the middle: half of 2500 is 1250, less a tenth of the width as border, 250
  // / 2 on each side.
  EXPECT_NEAR(scale.XStart(), -1125, 0.001);
}

}  // namespace
}  // namespace kelvo
