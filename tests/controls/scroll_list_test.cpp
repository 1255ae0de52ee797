/*
 * Checks how a ScrollList makes its rows over successive frames and how it scrolls to, selects and
 * comes to rest on a row. Column and Strip make the list through MakeList, which connects its
 * signals to done and selected, so both gather over the whole test. Setups take effect in the
 * frames after SetupData, so the tests run frames before they read Items; selecting without
 * animation and UpdateContent act within the call.
 */
#include "controls/lists/scroll_list.h"

#include <gmock/gmock.h>

#include "support/sample_child_rows.h"
#include "support/stage.h"

namespace kelvo {
namespace {

using testing::ElementsAre;

// OutExpo stops this far along the way.
constexpr double kOutExpoEnd = 0.9990234375;

struct ScrollListTest : testing::Test, Stage {
  ScrollListTest() {
    SampleChildRow::Register();
    device.RunFrames();
  }

  ScrollList* MakeList(const QString& settings) {
    auto* made = Show<ScrollList>("import KelvoTests; ScrollList { " + settings + " }");
    QObject::connect(made, &ScrollList::SetupDataDoneEvent, [this] { ++done; });
    // The cast is unchecked, so each record in these lists has to be a SampleChildInfo.
    QObject::connect(made, &ScrollList::SelectItemEvent,
                     [this](RowDataPtr data) { selected << static_cast<const SampleChildInfo&>(*data).title; });
    device.RunFrames();
    return made;
  }

  // A vertical list of rows 200 high in a window of 900.
  ScrollList* Column(const QString& more = {}) {
    return MakeList("width: 900; height: 900; viewTemplate: Component { SampleChildRow { implicitHeight: 200 } } " +
                    more);
  }

  // A day strip: rows 300 wide in a window of 900 that comes to rest on the middle row.
  ScrollList* Strip() {
    return MakeList(
        "width: 900; height: 300; horizontal: true; vertical: false; verticalScrollbar: null; "
        "autoSnapMethod: ScrollListBase.CenterSnap; viewTemplate: Component { SampleChildRow { implicitWidth: 300 } }");
  }

  static std::vector<RowDataPtr> Samples(const QString& titles) {
    std::vector<RowDataPtr> records;
    // A title can't hold a blank, and an empty string would give one untitled record, not none.
    for (const QString& title : titles.split(' ')) records.push_back(SampleChild(title));
    return records;
  }

  static std::vector<SampleChildRow*> Rows(ScrollList* list) {
    std::vector<SampleChildRow*> rows;
    for (BaseScrollItem* view : list->Items()) rows.push_back(static_cast<SampleChildRow*>(view));
    return rows;
  }

  static QString Titles(ScrollList* list) {
    QStringList titles;
    for (SampleChildRow* row : Rows(list)) titles << row->Title();
    return titles.join(' ');
  }

  static std::vector<int> Draws(ScrollList* list) {
    std::vector<int> draws;
    for (SampleChildRow* row : Rows(list)) draws.push_back(row->draws);
    return draws;
  }

  int done = 0;
  QStringList selected;
};

TEST_F(ScrollListTest, MakesItsRowsInBatchesFromTheNextFrameOn) {
  ScrollList* list =
      Column("spacing: 10; topPadding: 20; footerView: Rectangle { objectName: 'footer'; implicitHeight: 50 }");
  auto records = std::make_shared<std::vector<RowDataPtr>>(Samples("A B C D E F G"));
  // The list reads the shared vector as it goes, so H is made though it was added after the call.
  // Five rows come in the first frame and one in each of the next three, and done is reported with
  // the eighth.
  list->SetupData(records, false, 5, 0);
  records->push_back(SampleChild("H"));
  EXPECT_EQ(Titles(list), "") << "nothing happens before the next frame";

  QQuickItem* footer = Named("footer");
  const std::vector<std::pair<int, QString>> frames = {
      {0, "A B C D E"}, {0, "A B C D E F"}, {0, "A B C D E F G"}, {1, "A B C D E F G H"}, {1, "A B C D E F G H"}};
  for (const auto& [reports, titles] : frames) {
    device.RunFrames();
    EXPECT_EQ(Titles(list), titles) << "a step of 0 after a first batch makes one view a frame";
    EXPECT_EQ(done, reports);
    EXPECT_EQ(list->Content()->childItems().last(), footer);
  }

  list->SetupData(Samples("A B C D E F G H I J"), false, 1, 1);
  device.RunFrames();
  list->Hide();
  device.RunFrames(3);
  EXPECT_EQ(Titles(list), "A B C D E F G H I") << "a hidden list makes no views";
  list->Show();
  device.RunFrames();
  EXPECT_EQ(Titles(list), "A B C D E F G H I J");
  list->SetupData(Samples("A B C D E F G H"));
  device.RunFrames();

  finger.LayOut();
  const std::vector<SampleChildRow*> rows = Rows(list);
  // Each row takes 200 and a gap of 10 after the padding of 20, the gap before the footer
  // included: row 1 is at 230, the footer at 1700, the content ends at 1750 and the range is 850.
  EXPECT_EQ(rows[0]->y(), 20);
  EXPECT_EQ(rows[1]->y(), 230);
  EXPECT_EQ(rows[0]->width(), 900) << "rows are stretched across the list";
  EXPECT_EQ(footer->y(), 20 + 8 * 210);
  EXPECT_EQ(list->ForceGetContentLayoutSize().height(), 20 + 8 * 210 + 50);
  EXPECT_EQ(list->ScrollRange(), 20 + 8 * 210 + 50 - 900);
}

TEST_F(ScrollListTest, RefillsOnlyTheRowsWhoseRecordsChanged) {
  ScrollList* list = Column();
  list->SetupData(Samples("A B C"));
  device.RunFrames();
  const std::vector<SampleChildRow*> first = Rows(list);

  list->SetupData(Samples("A B X D E"));
  device.RunFrames();
  EXPECT_EQ(Titles(list), "A B X D E") << "all at once with no batch size";
  EXPECT_THAT(Draws(list), ElementsAre(1, 1, 2, 1, 1));
  EXPECT_EQ(Rows(list)[2], first[2]) << "views are kept by position";
  EXPECT_EQ(done, 2);

  // Had Q been applied, the first row would have been drawn for Q and again for A; its count of 1
  // shows that the earlier setup was skipped.
  list->SetupData(Samples("Q"));
  list->SetupData(Samples("A B"));
  device.RunFrames();
  EXPECT_EQ(Titles(list), "A B") << "the later setup of a frame wins and the surplus goes at once";
  EXPECT_THAT(Draws(list), ElementsAre(1, 1));
  EXPECT_EQ(done, 3) << "even with nothing redrawn";
  device.RunFrames();
  EXPECT_EQ(list->Content()->childItems().size(), 2);

  list->UpdateContent();
  EXPECT_THAT(Draws(list), ElementsAre(2, 2));
  list->ClearData();
  EXPECT_EQ(Titles(list), "");
}

TEST_F(ScrollListTest, ScrollsARowToTheMiddleAndTellsItsRowsOfEveryScroll) {
  ScrollList* list = Column();
  list->SetupData(Samples("A B C D E F G H"));
  device.RunFrames();
  list->SelectIndex(5, false);
  EXPECT_THAT(selected, ElementsAre("F")) << "a selection reports its row, whatever the snapping";

  list->EnsureItemIsVisible(5, false);
  // Row 5's middle is at 1100, and 450 less puts it in the middle of the window: 650, within the
  // range of 700. Row 0 would need -350, so it stops at 0.
  EXPECT_EQ(list->ScrollOffsetReverse(), 5 * 200 + 100 - 450);
  EXPECT_THAT(selected, ElementsAre("F", "F"));
  device.RunFrames();
  EXPECT_GT(Rows(list)[0]->scrollNotices, 0);

  list->EnsureItemIsVisible(0, true);
  device.Advance(1);
  EXPECT_NEAR(list->ScrollOffsetReverse(), 0, 1);
}

TEST_F(ScrollListTest, SelectsARowAtOnceOrWithOneMoveAtATime) {
  ScrollList* list = Strip();
  list->SetupData(Samples("Mo Tu We Th Fr Sa Su Mo2 Tu2 We2"));
  device.RunFrames();
  ASSERT_EQ(list->ScrollRange(), 2100);

  list->SelectIndex(3, false);
  // Ten rows divide the range into nine steps, so row 3 rests at 700 of 2100.
  EXPECT_NEAR(list->NormalizedPosition(), 3.0 / 9, 1e-6);
  EXPECT_THAT(selected, ElementsAre("Th")) << "before it returns";
  list->SelectIndex(-4, false);
  EXPECT_EQ(list->NormalizedPosition(), 0) << "an index before the first is the first";
  // Beyond the last row is treated otherwise than before the first: index 10 is ignored and
  // reports nothing.
  list->SelectIndex(10, false);
  EXPECT_THAT(selected, ElementsAre("Th", "Mo"));

  list->SelectIndex(9, true);
  device.Advance(0.2);
  const double between = list->NormalizedPosition();
  EXPECT_GT(between, 0.2);
  list->SelectIndex(2, true);
  device.Advance(5);
  EXPECT_THAT(selected, ElementsAre("Th", "Mo", "We")) << "the move that was taken over reports nothing";
  // The second move starts from where the first was taken over, not from its goal, and ends
  // kOutExpoEnd of the way to row 2's place.
  EXPECT_NEAR(list->NormalizedPosition(), between + (2.0 / 9 - between) * kOutExpoEnd, 1e-4);

  list->SetupData(Samples("Mo"));
  device.RunFrames();
  list->SelectIndex(0, false);
  EXPECT_EQ(selected.size(), 3) << "a single row is nothing to choose from";
}

TEST_F(ScrollListTest, ComesToRestOnTheRowNearestTheMiddleAfterAFling) {
  ScrollList* list = Strip();
  list->SetupData(Samples("A B C D E F G H I J"));
  device.RunFrames();
  // Where the strip was while it still coasted; the snap stops it in the notice after.
  double coasting = -1;
  QObject::connect(list, &TQ2DScrollRect::ValueChanged, [&](QPointF position) {
    if (!list->Velocity().isNull()) coasting = position.x();
  });

  finger.Drag({800, 150}, {-450, 0}, 0.25);
  device.RunFrames(5);
  EXPECT_TRUE(selected.isEmpty()) << "nothing settles while the strip still moves";
  device.Advance(8);
  // The offset plus half the window, less half a row, is divided by the row width. An offset of
  // 640 gives 940 / 300 = 3.13, so row 3.
  const int nearest = qRound((coasting * 2100 + 450 - 150) / 300);
  ASSERT_GE(nearest, 1);
  EXPECT_THAT(selected, ElementsAre(QString(QChar('A' + nearest))));
  EXPECT_NEAR(list->NormalizedPosition(), nearest / 9.0, 0.002);
}

TEST_F(ScrollListTest, GivesAScreenItsOwnRowAndRecordTypes) {
  QQmlComponent row(&Templates::Instance().Engine());
  row.setData("import KelvoTests; SampleChildRow { implicitHeight: 100 }", {});
  ScrollListOf<SampleChildRow, SampleChildInfo> list(window.Canvas());
  list.Horizontal = false;
  // The list is given a pointer to the template, so row is declared first and is destroyed after
  // the list.
  list.ViewTemplate = &row;
  list.SetupData(std::vector{std::make_shared<SampleChildInfo>("Ada"), std::make_shared<SampleChildInfo>("Ben")});
  device.RunFrames();
  ASSERT_EQ(list.Items().size(), 2u);
  EXPECT_EQ(list.Items()[1]->Title(), "Ben");
  EXPECT_EQ(list.ProtoType()->Title(), "") << "the prototype is never filled";
}

TEST_F(ScrollListTest, RefusesToScrollBothWays) {
  auto* list = Show<ScrollList>("ScrollList { width: 900; height: 900; horizontal: true; vertical: true }");
  list->SetupData(Samples("A"));
  device.RunFrames(2);
  // With both directions on, the list makes no rows and says so in the log instead of choosing one
  // of the two.
  EXPECT_TRUE(list->Items().empty());
  EXPECT_TRUE(device.LogLines().join('\n').contains("either horizontal or vertical"));
}

}  // namespace
}  // namespace kelvo
