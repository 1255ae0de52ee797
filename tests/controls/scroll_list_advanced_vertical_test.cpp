/*
 * Checks which rows of a virtual list have views, where the rows are placed and when the list
 * refreshes. A test makes the list with Make, hands it records through SetupData, runs frames so
 * that the refresh takes place, and then reads ItemInfos, the views or the pool. Row positions
 * count downwards from 0 as negative numbers, whereas a view's y and ScrollOffsetFixed grow
 * downwards, so row 2 is at position -200 and at y 200. SceneObjectPool counts idle views by class
 * name and not by list.
 */
#include "controls/lists/scroll_list_advanced_vertical.h"

#include <gmock/gmock.h>

#include <QSignalSpy>

#include "controls/lists/pool.h"
#include "support/sample_rows.h"
#include "support/stage.h"

namespace kelvo {
namespace {

using testing::ElementsAre;

using Row = ScrollListAdvancedVertical::ItemInfo;

// A list 500 high whose rows are 100 high unless their records say otherwise, and which a wheel notch moves by one
// row.
struct VirtualList : testing::Test, Stage {
  VirtualList() { SampleRow::Register(); }

  // The settings are pasted between the list's other properties, so each one needs its own
  // semicolon, and none may name width, height, scrollSensitivity or viewTemplate, which QML
  // refuses to see set twice.
  ScrollListAdvancedVertical* Make(const QString& settings = {}, int height = 500) {
    list = Show<ScrollListAdvancedVertical>(
        "import Kelvo.Samples; ScrollListAdvancedVertical { width: 900; scrollSensitivity: 100; height: " +
        QString::number(height) + "; " + settings +
        " viewTemplate: Component { SampleRowBase { property real padding: 8; height: 100 } } }");
    return list;
  }

  // Gives null for a row without a view as well as for an index outside the records, so a test
  // reads through it only where the row is shown.
  SampleRow* View(int index) const { return qobject_cast<SampleRow*>(list->GetViewItemForIndex(index)); }

  // The rows that have views, in order.
  std::vector<int> Shown() const {
    std::vector<int> shown;
    for (const Row& row : list->ItemInfos()) {
      if (row.view) shown.push_back(row.index());
    }
    return shown;
  }

  std::vector<double> Positions() const {
    std::vector<double> positions;
    for (const Row& row : list->ItemInfos()) positions.push_back(row.position());
    return positions;
  }

  // Views under the content, shown or not.
  int Views() const { return static_cast<int>(list->Content()->findChildren<SampleRow*>().size()); }

  QPointF Middle() const { return Finger::Middle(list); }

  ScrollListAdvancedVertical* list = nullptr;
};

TEST_F(VirtualList, ShowsOnlyTheRowsThatCrossTheWindowStrictly) {
  Make();
  list->SetupData(SampleRecords(20));
  device.RunFrames();

  EXPECT_THAT(Shown(), ElementsAre(0, 1, 2, 3, 4)) << "the row at -500 only touches the window's bottom";
  EXPECT_EQ(list->ContentHeight(), 2000);
  EXPECT_EQ(list->ItemInfos()[19].position(), -1900) << "rows out of sight are placed too";
  EXPECT_EQ(View(2)->Title(), "Row 2");
  EXPECT_EQ(View(2)->y(), 200);
  // The row's top and bottom come first, then the window's: row 2 runs from -200 to -300 and the
  // window from 0 to -500. After the notch below, the window's pair is -100 and -600.
  EXPECT_THAT(View(2)->placed, ElementsAre(-200, -300, 0, -500));
  EXPECT_EQ(View(2)->width(), 900);
  EXPECT_EQ(View(0)->objectName(), "SampleRow") << "views are named after their row class, whatever the template adds";

  finger.Wheel(Middle(), -1);
  EXPECT_THAT(Shown(), ElementsAre(1, 2, 3, 4, 5)) << "a row whose bottom edge is the window's top has gone";
  EXPECT_THAT(View(5)->placed, ElementsAre(-500, -600, -100, -600));
}

TEST_F(VirtualList, KeepsMarginsAndGapsAroundTheRows) {
  Make("topMargin: 30; bottomMargin: 40; leftMargin: 20; rightMargin: 60; spacing: 10; ");
  QSignalSpy sizes(list, &ScrollListAdvancedVertical::RectSizesChanged);
  list->SetupData(SampleRecords(3));
  device.RunFrames();

  EXPECT_THAT(Positions(), ElementsAre(-30, -140, -250));
  // Two gaps for three rows, as no gap follows the last one; 390 in all.
  EXPECT_EQ(list->ContentHeight(), 30 + 300 + 20 + 40);
  EXPECT_EQ(View(1)->x(), 20);
  EXPECT_EQ(View(1)->width(), 900 - 80);
  ASSERT_EQ(sizes.size(), 1);
  EXPECT_EQ(sizes[0][1].toSizeF(), QSizeF(900, 390));

  // The bottom margin of 40 and the right one of 60 stay, which is why the width below is 840 and
  // the empty list still 40 high.
  list->setProperty("topMargin", 0);
  list->SetSpacing(0);
  list->SetLeft(0);
  list->SetupData(SampleRecords(3));
  device.RunFrames();
  EXPECT_THAT(Positions(), ElementsAre(0, -100, -200)) << "new margins hold from the next refresh";
  EXPECT_EQ(View(1)->x(), 0);
  EXPECT_EQ(View(1)->width(), 900 - 60);
  EXPECT_EQ(View(1)->draws, 1);

  list->SetupData({});
  device.RunFrames();
  EXPECT_EQ(list->ContentHeight(), 40) << "an empty list keeps its margins";
  EXPECT_EQ(Views(), 0);
}

TEST_F(VirtualList, AppliesRecordsAtItsFirstFrameAndRefreshesThere) {
  Make();
  list->SetupData(SampleRecords(20));
  EXPECT_TRUE(list->ItemInfos().empty()) << "before its first frame the list only keeps the records";
  device.RunFrames();
  EXPECT_EQ(list->ItemInfos().size(), 20u);
  EXPECT_THAT(Shown(), ElementsAre(0, 1, 2, 3, 4));

  list->SetupData(SampleRecords(30));
  // The row records and the layout can differ between two frames: here there are 30 rows while the
  // content is still as high as 20.
  EXPECT_EQ(list->ItemInfos().size(), 30u) << "later records are applied at once";
  EXPECT_EQ(list->ContentHeight(), 2000) << "and shown at the next refresh";
  device.RunFrames();
  EXPECT_EQ(list->ContentHeight(), 3000);
}

TEST_F(VirtualList, WaitsWhileHidden) {
  Make("visible: false; ");
  list->SetupData(SampleRecords(20));
  device.RunFrames(2);
  EXPECT_TRUE(list->ItemInfos().empty()) << "a hidden list has not had its first frame";
  list->Show();
  device.RunFrames();
  // With its top at -1 the window reaches down to -501, so row 5 at -500 crosses it by one.
  EXPECT_THAT(Shown(), ElementsAre(0, 1, 2, 3, 4, 5)) << "until the first scroll notice the window's top is -1";
  device.RunFrames();
  EXPECT_THAT(Shown(), ElementsAre(0, 1, 2, 3, 4)) << "which comes when the scroll view reports the new content";

  list->Hide();
  list->SetupData(SampleRecords(3));
  device.RunFrames(2);
  EXPECT_EQ(list->ContentHeight(), 2000) << "no refresh while hidden";
  list->Show();
  device.RunFrames();
  EXPECT_EQ(list->ContentHeight(), 300);
}

TEST_F(VirtualList, ReadsAndSetsItsPlaceFromEitherEnd) {
  Make();
  list->SetupData(SampleRecords(20));
  device.RunFrames();
  // The range is 2000 - 500 = 1500. An offset of 300 from the top leaves 1200 to the bottom, and
  // the normalized position counts from the bottom too: 1200 / 1500 = 0.8.
  list->SetScrollOffsetFixed(300);
  EXPECT_DOUBLE_EQ(list->Content()->y(), -300);
  EXPECT_DOUBLE_EQ(list->NormalizedPosition(), 0.8);
  EXPECT_DOUBLE_EQ(list->ScrollOffset(), 1200);
  EXPECT_DOUBLE_EQ(list->ScrollOffsetFixed(), 300);

  list->SetScrollOffset(2000);
  EXPECT_EQ(list->Content()->y(), 0) << "beyond the range is the top";
  list->SetScrollOffsetFixed(2000);
  EXPECT_EQ(list->Content()->y(), -1500) << "and from the top, the bottom";
  // Unlike an offset that is too large, a negative one isn't held at the edge at once, so the
  // content hangs 100 below the top until the frame ends.
  list->SetScrollOffsetFixed(-100);
  EXPECT_DOUBLE_EQ(list->Content()->y(), 100) << "above the top";
  device.RunFrames();
  EXPECT_EQ(list->Content()->y(), 0) << "until the end of the frame clamps it";
  EXPECT_EQ(list->HorizontalScrollOffset(), 0);
}

TEST_F(VirtualList, RefillsOnlyTheRowsWhoseRecordsChanged) {
  Make();
  list->SetupData(SampleRecords(5));
  device.RunFrames();
  std::vector<SampleRow*> views;
  views.reserve(5);
  for (int index = 0; index < 5; ++index) views.push_back(View(index));
  // Comparing pointers tells a record that was kept from an equal one that replaced it.
  const RowDataPtr first = list->ItemInfos()[0].data;

  list->SetupData(SampleRecords(5));
  device.RunFrames();
  EXPECT_EQ(list->ItemInfos()[0].data, first) << "equal records leave the old ones in place";
  for (int index = 0; index < 5; ++index) {
    EXPECT_EQ(View(index), views[index]);
    EXPECT_EQ(views[index]->draws, 1) << index;
  }

  std::vector<RowDataPtr> records = SampleRecords(5);
  records[4] = std::make_shared<SampleInfo>("Pocket money");
  list->SetupData(records);
  EXPECT_EQ(View(4), nullptr) << "a changed row gives its view back at once";
  EXPECT_EQ(views[4]->clears, 2) << "cleared when it was filled and when it went back";
  device.RunFrames();
  EXPECT_EQ(View(4), views[4]) << "and takes it from the pool again at the refresh";
  EXPECT_EQ(View(4)->Title(), "Pocket money");
  EXPECT_EQ(views[3]->draws, 1);

  list->SetupData(SampleRecords(2));
  EXPECT_EQ(SceneObjectPool::Instance().IdleCount("SampleRow"), 3) << "dropped rows give their views back at once";
  EXPECT_EQ(views[2]->parentItem(), SceneObjectPool::Instance().ParkingItem());
  EXPECT_FALSE(views[2]->isVisible()) << "idle views are never seen";
  device.RunFrames();
  EXPECT_EQ(list->ContentHeight(), 200);
}

TEST_F(VirtualList, RecyclesAFewViewsThroughAFlingOverThousandsOfRows) {
  Make({}, 2000);
  list->SetupData(SampleRecords(20'000));
  device.RunFrames();
  EXPECT_EQ(list->ContentHeight(), 2'000'000);

  finger.Drag({450, 1900}, {0, -1800}, 0.3);
  device.Advance(3);
  const double scrolled = list->ScrollOffsetFixed();
  EXPECT_GT(scrolled, 3000) << "the drag flung the list";
  const std::vector<int> shown = Shown();
  ASSERT_FALSE(shown.empty());
  // At 3450, say, row 34 runs from -3400 to -3500 and is the first to cross the window, which is
  // 3450 / 100 rounded down.
  EXPECT_EQ(shown.front(), static_cast<int>(scrolled / 100));
  for (const int index : shown) {
    EXPECT_EQ(View(index)->Title(), "Row " + QString::number(index));
    EXPECT_EQ(View(index)->y(), index * 100);
  }
  // At most 21 rows of 100 can cross a window of 2000, when the top cuts one and the bottom
  // another. Adding the idle views keeps a surplus in the pool from going unnoticed.
  EXPECT_LE(Views() + SceneObjectPool::Instance().IdleCount("SampleRow"), 22) << "views are reused, not made anew";

  finger.Drag({450, 100}, {0, 1800}, 0.3);
  device.Advance(3);
  EXPECT_LT(list->ScrollOffsetFixed(), scrolled - 3000);
  EXPECT_LE(Views() + SceneObjectPool::Instance().IdleCount("SampleRow"), 22);
}

TEST_F(VirtualList, MeasuresUnseenRowsAndMovesTheRowsBelowOneThatGrows) {
  Make();
  std::vector<RowDataPtr> records;
  for (const double height : {50, 150, 100, 300, 100, 100, 100}) {
    records.push_back(std::make_shared<SampleInfo>("Row", height));
  }
  list->SetupData(records);
  device.RunFrames();
  // Row 3 starts at -300 and ends at -600, below the window, so rows 4 to 6 haven't been shown
  // when their heights go into the total of 900.
  EXPECT_THAT(Positions(), ElementsAre(0, -50, -200, -300, -600, -700, -800));
  EXPECT_EQ(list->ContentHeight(), 900) << "rows never shown are measured by the prototype";
  EXPECT_THAT(Shown(), ElementsAre(0, 1, 2, 3));

  finger.Wheel(Middle(), -1);
  QSignalSpy grew(list, &ScrollListAdvancedVertical::ViewItemSizeChanged);
  // The spy hears of the new height before a frame runs. After the refresh the rows below are 100
  // further down, with row 4 at -700, and the spy's count stays at 1 because the refresh reports
  // nothing more.
  View(3)->setHeight(400);
  ASSERT_EQ(grew.size(), 1);
  EXPECT_EQ(grew[0][0].toInt(), 3);
  EXPECT_EQ(grew[0][1].toDouble(), 400);
  device.RunFrames();
  EXPECT_THAT(Positions(), ElementsAre(0, -50, -200, -300, -700, -800, -900));
  EXPECT_EQ(list->ContentHeight(), 1000);
  EXPECT_EQ(list->ScrollOffsetFixed(), 100) << "the distance from the top stays";
  EXPECT_EQ(grew.size(), 1);
  EXPECT_THAT(Shown(), ElementsAre(1, 2, 3));

  // Four notches bring the offset to 500, the end of the content, which is now 1000 high. Row 3
  // ends at -700, so the window's top at -500 still cuts it.
  finger.Wheel(Middle(), -4);
  EXPECT_THAT(Shown(), ElementsAre(3, 4, 5, 6));
  EXPECT_EQ(list->ItemInfos()[1].cachedsize(), 150);
}

TEST_F(VirtualList, ScrollsARowToAQuarterBelowTheTop) {
  Make();
  list->SetupData(SampleRecords(40));
  device.RunFrames();

  list->SetScrollToIndex(10);
  device.RunFrames(2);
  // A quarter of the window is 125, so row 10, whose top is at 1000, needs an offset of 875. Row
  // 39 would need 3900 - 125 = 3775, but 4000 - 500 = 3500 is the end.
  EXPECT_EQ(list->ScrollOffsetFixed(), 1000 - 125);
  EXPECT_DOUBLE_EQ(View(10)->mapToItem(list, {0, 0}).y(), 125);

  list->SetScrollToIndex(39);
  device.RunFrames(2);
  EXPECT_EQ(list->ScrollOffsetFixed(), 3500) << "as near as the end allows";
  EXPECT_THAT(Shown(), ElementsAre(35, 36, 37, 38, 39));

  list->SetScrollToIndex(40);
  device.RunFrames(2);
  EXPECT_EQ(list->ScrollOffsetFixed(), 3500) << "no such row";
}

TEST_F(VirtualList, FindsTheFirstRowWhoseTopIsInSight) {
  Make();
  std::vector<RowDataPtr> records = SampleRecords(10);
  records[1] = std::make_shared<SampleInfo>("Tall", 300);
  list->SetupData(records);
  device.RunFrames();
  EXPECT_EQ(list->GetFirstVisibleItem(), View(0));

  // Two notches put the window's top at -200, inside the tall row, which runs from -100 to -400.
  // Row 2 at -400 is the first to start within the window.
  finger.Wheel(Middle(), -2);
  EXPECT_EQ(list->GetFirstVisibleItem(), View(2)) << "not the tall row that the window's top cuts";
  EXPECT_EQ(list->GetViewItemForIndex(-1), nullptr);
  EXPECT_EQ(list->GetViewItemForIndex(10), nullptr);
  EXPECT_EQ(list->GetViewItemForIndex(9), nullptr) << "out of sight";

  list->SetupData({});
  device.RunFrames();
  EXPECT_EQ(list->GetFirstVisibleItem(), nullptr);
}

TEST_F(VirtualList, RedrawsEveryShownRowOnUpdateContent) {
  Make();
  list->SetupData(SampleRecords(8));
  device.RunFrames();
  // The spy is attached after the first filling, so it counts just the rows that UpdateContent
  // redraws, without a frame in between.
  QSignalSpy filled(list, &ScrollListAdvancedVertical::ViewSetupContentEvent);
  list->UpdateContent();
  EXPECT_EQ(filled.size(), 5);
  EXPECT_EQ(View(3)->draws, 2);
  EXPECT_EQ(View(3)->Title(), "Row 3");

  int visited = 0;
  list->ForEachItemDo([&](BaseScrollItem*) { ++visited; });
  list->ForEachItemDo(nullptr);
  EXPECT_EQ(visited, 5);
}

TEST_F(VirtualList, WidensItsContentToTheWidestRowWhenAsked) {
  list = Show<ScrollListAdvancedVertical>(
      "import Kelvo.Samples; ScrollListAdvancedVertical { width: 900; height: 500; horizontal: true; "
      "otherAxisFitMode: ScrollListAdvancedVerticalBase.UseItemWidth; leftMargin: 50; "
      "viewTemplate: Component { SampleRowBase { height: 100; width: title === 'Row 3' ? 1400 : 600 } } }");
  list->SetupData(SampleRecords(10));
  device.RunFrames();
  EXPECT_EQ(list->ContentWidth(), 1400) << "margins not included";
  EXPECT_EQ(View(0)->width(), 600);

  // Four notches bring the window's top to -400, the bottom edge of row 3, so the one row 1400
  // wide is out of sight.
  finger.Wheel(Middle(), -4);
  EXPECT_EQ(list->ContentWidth(), 600) << "only shown rows count";
}

TEST_F(VirtualList, FollowsANewSizeOfItsOwn) {
  Make();
  list->SetupData(SampleRecords(20));
  device.RunFrames();
  list->setSize({600, 800});
  device.RunFrames();
  // Row 8 would start at exactly -800, the new bottom. Row 0 had its view before the resize and
  // row 7 gets one after it, and both must have the new width.
  EXPECT_THAT(Shown(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
  EXPECT_EQ(View(0)->width(), 600);
  EXPECT_EQ(View(7)->width(), 600);
}

TEST_F(VirtualList, DestroysItsIdleViewsWithIt) {
  Make();
  list->SetupData(SampleRecords(20));
  device.RunFrames();
  list->SetupData(SampleRecords(2));
  ASSERT_EQ(SceneObjectPool::Instance().IdleCount("SampleRow"), 3);
  // Idle views are parented to the pool's ParkingItem and not to the list, so they don't go with
  // its children when it is deleted. The count asserted above makes sure that there is a first
  // child to take.
  const QPointer<SampleRow> idle = qobject_cast<SampleRow*>(SceneObjectPool::Instance().ParkingItem()->childItems()[0]);
  const QPointer<SampleRow> shown = View(0);
  delete list;
  EXPECT_EQ(SceneObjectPool::Instance().IdleCount("SampleRow"), 0);
  EXPECT_TRUE(idle.isNull());
  EXPECT_TRUE(shown.isNull());
}

TEST_F(VirtualList, ReportsEveryScrollAfterItsFirstFrame) {
  Make();
  QSignalSpy scrolled(list, &ScrollListAdvancedVertical::ValueChangedEvent);
  list->SetupData(SampleRecords(20));
  device.RunFrames(3);
  // The first frames can send notices of their own, so the checks compare with the count reached
  // once they are over.
  const qsizetype settled = scrolled.size();
  finger.Wheel(Middle(), -1);
  EXPECT_EQ(scrolled.size(), settled + 1);
  finger.Wheel(Middle(), 3);
  EXPECT_EQ(list->ScrollOffsetFixed(), 0) << "clamped at the top";
  EXPECT_EQ(scrolled.size(), settled + 2);
}

}  // namespace
}  // namespace kelvo
