/*
 * Lifts rows of a list by a long press, drags them and checks where they land, all in simulated
 * time. The fixture is the stage and also the handler that is told of each move. While a row is
 * lifted it belongs to the page, and a gap holds its place among the list's children; once the row
 * has glided down it joins the list again and the handler is called. Positions are read from the
 * items, so the layout has to be brought up to date before they are compared.
 */
#include "controls/lists/drag_reorder.h"

#include <gmock/gmock.h>

#include "controls/lists/scroll_drag_indicator.h"
#include "controls/lists/scroll_list.h"
#include "support/sample_child_rows.h"
#include "support/stage.h"

namespace kelvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The default ease stops this far along the way.
constexpr double kInOutExpoEnd = 0.99951171875;
constexpr double kRow = 200;
// The list's top edge on the canvas, and its height.
constexpr double kListTop = 300;
// Four and a half rows of 200 are in sight, so six rows scroll by 1200 - 900 = 300 and eight by
// 700.
constexpr double kListHeight = 900;

// Both places are indexes in the whole list, the second as it stands after the move: Ada going
// from 0 to 2 ends up behind Ben and Cy.
struct Move {
  bool operator==(const Move&) const = default;
  QString title;
  int from;
  int to;
};

// The test framework finds this by its name and argument type and uses it to print a move when a
// check fails.
void PrintTo(const Move& move, std::ostream* out) {
  *out << move.title.toStdString() << " " << move.from << "->" << move.to;
}

// A page with a list of rows that a long press lifts, and a screen that writes down what lands where.
struct Reordering : Stage, ReorderHandler<SampleChildRow> {
  explicit Reordering(const QString& titles) {
    // The row type has to be registered before the markup that names it is loaded.
    SampleChildRow::Register();
    page = Show(QString(R"(import KelvoTests
      Item { anchors.fill: parent
        ScrollList { objectName: 'list'; y: %1; width: 900; height: %2
          viewTemplate: Component { SampleChildRow { implicitHeight: %3; LongPressGesture { anchors.fill: parent } } } } })")
                    .arg(kListTop)
                    .arg(kListHeight)
                    .arg(kRow));
    list = Named<ScrollList>("list");
    std::vector<RowDataPtr> records;
    for (const QString& title : titles.split(' ')) records.push_back(SampleChild(title));
    list->SetupData(records);
    device.RunFrames(2);
    reorder = std::make_unique<DragReorderOf<SampleChildRow>>(
        *list, *page, Templates::Instance().Component("Controls/ScrollDragIndicator"), *this);
  }

  // Notes the title and not the row, so the entry still reads the same if the view is later
  // refilled or destroyed.
  void OnRowMoved(SampleChildRow& row, int from, int to) override { moves.push_back({row.Title(), from, to}); }

  // A lifted row is missing from the result, and the gap does not appear either, which is why each
  // view can be cast without a check.
  QString Titles() {
    QStringList titles;
    for (BaseScrollItem* view : list->Items()) titles << static_cast<SampleChildRow*>(view)->Title();
    return titles.join(' ');
  }

  // Gives null for an unknown title and for a row that is lifted at the time, so tests fetch the
  // row before they lift it.
  SampleChildRow* Row(const QString& title) {
    for (BaseScrollItem* view : list->Items()) {
      if (static_cast<SampleChildRow*>(view)->Title() == title) return static_cast<SampleChildRow*>(view);
    }
    return nullptr;
  }

  // The middle of the row at this place, on the canvas, while the list is not scrolled.
  static QPointF Place(int index) { return {450, kListTop + kRow * index + kRow / 2}; }

  // Presses, waits for the press to lift the row, and moves down by `distance` a little at a time.
  void LiftAndDrag(QPointF from, QPointF distance, int steps = 10) {
    finger.Press(from);
    // Long enough for the lift: the tests below find a row lifted after 0.5 and not after 0.3.
    device.Advance(0.6);
    // The product is a point with floating coordinates, so the division loses nothing: 250 in ten
    // steps moves 25 at a time.
    for (int step = 1; step <= steps; ++step) finger.MoveTo(from + distance * step / steps);
  }

  // Where the gap stands among the rows.
  int GapIndex() {
    // Only the rows still in the list are counted beside the gap, as the lifted one has moved to
    // the page. Without a gap the result is -1.
    const QList<QQuickItem*> children = list->Content()->childItems();
    return static_cast<int>(children.indexOf(reorder->Gap()));
  }

  QQuickItem* page;
  ScrollList* list;
  // Holds references to the list, the page and this fixture. As a member it is destroyed before
  // the Stage base, so both items are still there when it goes.
  std::unique_ptr<DragReorderOf<SampleChildRow>> reorder;
  std::vector<Move> moves;
};

struct DragReorderTest : testing::TestWithParam<bool>, Reordering {
  DragReorderTest() : Reordering("Ada Ben Cy Dee Eve Fay") {
    if (GetParam()) finger.UseTouch();
  }
};
INSTANTIATE_TEST_SUITE_P(By, DragReorderTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Touch" : "Mouse"; });

TEST_P(DragReorderTest, LiftsARowOnALongPressAndPutsItWhereTheGapIs) {
  SampleChildRow* ada = Row("Ada");
  finger.Press(Place(0));
  device.Advance(0.5);
  ASSERT_EQ(reorder->DraggedRow(), ada);
  EXPECT_EQ(ada->parentItem(), page) << "the row is lifted onto the page";
  EXPECT_EQ(Finger::Middle(ada), Place(0)) << "without moving";
  EXPECT_EQ(GapIndex(), 0);
  EXPECT_NEAR(reorder->Gap()->Fader->opacity(), 0, 0.001);
  EXPECT_EQ(reorder->Gap()->height(), kRow);
  EXPECT_FALSE(list->IsScrollEnabled());
  device.Advance(0.35);
  EXPECT_EQ(reorder->Gap()->Fader->opacity(), kInOutExpoEnd);
  EXPECT_EQ(ada->opacity(), 1) << "the lifted row hides the rows it passes over";
  QQuickItem* shadow = reorder->Shadow();
  ASSERT_NE(shadow, nullptr);
  EXPECT_EQ(shadow->opacity(), kInOutExpoEnd);
  const QList<QQuickItem*> layer = page->childItems();
  EXPECT_EQ(layer.indexOf(shadow) + 1, layer.indexOf(ada)) << "right under the row";

  // Nine steps add up to 180 sideways and 450 down. The row's middle goes from 400 to 850, past
  // the places of Ben at 600 and Cy at 800 but short of Dee at 1000.
  for (int step = 1; step <= 9; ++step) finger.MoveTo(Place(0) + QPointF(20, 50) * step);
  EXPECT_EQ(GapIndex(), 2) << "past the middles of two rows";
  finger.LayOut();
  EXPECT_EQ(Finger::Middle(reorder->Gap()), Place(2)) << "the rows make room for it";
  EXPECT_EQ(Finger::Middle(Row("Cy")), Place(1));
  EXPECT_EQ(Titles(), "Ben Cy Dee Eve Fay");
  EXPECT_NEAR(Finger::Middle(ada).y(), Place(0).y() + 450, 1) << "the row follows the finger up and down";
  // The sideways pull levels off: tanh(3.6) * 50 is about 49.9, so however far the finger strays,
  // the row stays within 50 of its column.
  EXPECT_NEAR(Finger::Middle(ada).x(), 450 + std::tanh(180.0 / 50) * 50, 1) << "and not far sideways";
  EXPECT_EQ(shadow->position(), ada->position()) << "its shadow goes with it";

  finger.Release();
  device.Advance(0.15);
  EXPECT_EQ(ada->parentItem(), page) << "it glides before it lands";
  // The handler hears of the move only once the row has landed, not when the finger lets go.
  EXPECT_THAT(moves, IsEmpty());
  device.Advance(0.3);
  EXPECT_EQ(Titles(), "Ben Cy Ada Dee Eve Fay");
  EXPECT_THAT(moves, ElementsAre(Move{"Ada", 0, 2}));
  EXPECT_EQ(reorder->Gap(), nullptr);
  EXPECT_TRUE(list->IsScrollEnabled());
  EXPECT_FALSE(reorder->IsDragging());
  finger.LayOut();
  EXPECT_EQ(Finger::Middle(ada), Place(2));
  EXPECT_EQ(reorder->Shadow(), nullptr);
  EXPECT_EQ(ada->opacity(), 1);
}

TEST_P(DragReorderTest, ChangesNothingForAShortPressOrARowThatLandsWhereItBegan) {
  finger.Press(Place(1));
  device.Advance(0.3);
  finger.Release();
  device.Advance(1);
  EXPECT_FALSE(reorder->IsDragging());

  // From 600 to 690 the row does not reach the middle of Cy at 800, so the gap stays at 1 and
  // landing there reports no move.
  LiftAndDrag(Place(1), {0, 90});
  EXPECT_EQ(GapIndex(), 1);
  finger.Release();
  device.Advance(1);
  EXPECT_EQ(Titles(), "Ada Ben Cy Dee Eve Fay");
  EXPECT_THAT(moves, IsEmpty());
  EXPECT_TRUE(list->IsScrollEnabled());

  // The finger moves off without waiting for the long press, so the list takes the drag.
  finger.Drag(Place(3), {0, -400});
  EXPECT_FALSE(reorder->IsDragging()) << "a quick drag scrolls the list";
  EXPECT_GT(list->ScrollOffsetReverse(), 100);
}

TEST(DragReorder, ScrollsTheListWhileTheFingerRestsNearItsEdges) {
  Reordering screen("Ada Ben Cy Dee Eve Fay Gus Hal");
  ASSERT_EQ(screen.list->ScrollRange(), 700);
  SampleChildRow* ben = screen.Row("Ben");
  // This is 1140, that is 60 above the list's foot at 1200 and near enough to the edge to start
  // the scrolling.
  const double nearBottom = kListTop + kListHeight - 60;
  screen.LiftAndDrag(Reordering::Place(1), {0, nearBottom - Reordering::Place(1).y()});
  // Read after the drag, since the list may already have begun to scroll on the way down.
  const double before = screen.list->ScrollOffsetReverse();
  screen.device.Advance(0.5);
  EXPECT_NEAR(screen.list->ScrollOffsetReverse() - before, 0.5 * DragReorder::kAutoScrollSpeed, 20);
  EXPECT_NEAR(Finger::Middle(ben).y(), nearBottom, 1) << "the row stays under the finger";
  screen.device.Advance(1);
  EXPECT_EQ(screen.list->ScrollOffsetReverse(), 700);
  // A loop that kept asking for frames with nothing left to scroll would keep the app awake while
  // the finger rests.
  EXPECT_FALSE(FrameLoop::Instance().NextFrameDue()) << "at the end it stops asking for frames";

  screen.finger.MoveTo({450, nearBottom - 10});
  screen.finger.Release();
  screen.device.Advance(1);
  EXPECT_EQ(screen.Titles(), "Ada Cy Dee Eve Fay Gus Hal Ben") << "below the last row is the end";
  EXPECT_THAT(screen.moves, ElementsAre(Move{"Ben", 1, 7}));

  screen.finger.LayOut();
  // The distance is negative here: it takes the row from where it landed up to 50 below the list's
  // top.
  screen.LiftAndDrag(Finger::Middle(ben), {0, kListTop + 50 - Finger::Middle(ben).y()});
  screen.device.Advance(2);
  EXPECT_EQ(screen.list->ScrollOffsetReverse(), 0) << "and up near the top";
}

// However the finger goes, the row comes down: a gesture that the system cancels lands it in the gap too.
TEST(DragReorder, DropsTheRowWhenTheTouchIsCancelled) {
  Reordering screen("Ada Ben Cy");
  screen.finger.UseTouch();
  // The row's middle goes from 400 to 650, past Ben at 600 but not Cy at 800, which puts the gap
  // at 1.
  screen.LiftAndDrag(Reordering::Place(0), {0, 250});
  ASSERT_EQ(screen.GapIndex(), 1);
  const auto devices = QInputDevice::devices();
  // The cancel event needs the touch device that the stage's finger uses, so it is looked up among
  // the registered devices. The cast holds because a touch screen is a pointing device.
  const auto touch = std::ranges::find(devices, QInputDevice::DeviceType::TouchScreen, &QInputDevice::type);
  ASSERT_NE(touch, devices.end());
  QTouchEvent cancel(QEvent::TouchCancel, static_cast<const QPointingDevice*>(*touch));
  // Sent directly and not posted, so it is handled before the call returns and the event may live
  // on the stack.
  QCoreApplication::sendEvent(&screen.window, &cancel);
  screen.device.Advance(1);
  EXPECT_FALSE(screen.reorder->IsDragging());
  EXPECT_EQ(screen.Titles(), "Ben Ada Cy");
  EXPECT_THAT(screen.moves, ElementsAre(Move{"Ada", 0, 1}));
  EXPECT_TRUE(screen.list->IsScrollEnabled());

  screen.LiftAndDrag(Reordering::Place(0), {0, 250});
  // The order is now Ben, Ada, Cy, so it is Ben who is lifted; landing in the gap at 1 brings Ada
  // back to the front.
  screen.reorder->DraggedRow()->setEnabled(false);
  screen.device.Advance(1);
  EXPECT_FALSE(screen.reorder->IsDragging()) << "as does a row that stops taking input";
  EXPECT_EQ(screen.Titles(), "Ada Ben Cy");

  screen.LiftAndDrag(Reordering::Place(0), {0, 250});
  // The new records arrive while Ada is lifted. Their order wins, so she does not land in the gap,
  // which would have given Ben, Ada, Cy.
  screen.list->SetupData({SampleChild("Ada"), SampleChild("Ben"), SampleChild("Cy")});
  screen.device.Advance(1);
  EXPECT_FALSE(screen.reorder->IsDragging()) << "a list filled anew drops what was lifted";
  EXPECT_EQ(screen.Titles(), "Ada Ben Cy");
  EXPECT_EQ(screen.reorder->Gap(), nullptr);
  // A lifted row and its shadow are children of the page, so a single child proves that both are
  // gone.
  EXPECT_EQ(screen.page->childItems().size(), 1) << "only the list is left on the page";
  EXPECT_TRUE(screen.list->IsScrollEnabled());
}

}  // namespace
}  // namespace kelvo
