/*
 * Photographs a list of sample children at rest and while one row is dragged. The finger presses a
 * row, holds it, moves in steps and lets go only after the picture is saved.
 */
#include "controls/lists/drag_reorder.h"
#include "controls/lists/scroll_list.h"
#include "support/environment.h"
#include "support/sample_child_rows.h"
#include "support/stage.h"
#include "tour/tour.h"

namespace kelvo {
namespace {

// The handler ignores reported moves, so a drop changes no data here.
struct NoMoves : ReorderHandler<SampleChildRow> {
  void OnRowMoved(SampleChildRow&, int, int) override {}
};

TEST_P(Tour, Reorder) {
  SampleChildRow::Register();
  Stage stage(GetParam());
  QQuickItem* page = stage.Show(ReadFile(SourcePath("tests/tour/ReorderPage.qml")));
  auto* list = stage.Named<ScrollList>("list");
  list->SetupData({SampleChild("Maya", "Saving for a bike", 0), SampleChild("Leo", "3 chores today", 1),
                   SampleChild("Zara", "Paid every Saturday", 2), SampleChild("Noah", "Saving for a telescope", 3),
                   SampleChild("Ivy", "2 chores today", 4), SampleChild("Sam", "Paid every Friday", 5),
                   SampleChild("Ruby", "Saving for a puppy", 0), SampleChild("Theo", "1 chore today", 1)});
  stage.device.RunFrames(2);
  // Declared before reorder, which is given a reference to it, so it is destroyed after it.
  NoMoves screen;
  DragReorderOf<SampleChildRow> reorder(*list, *page, Templates::Instance().Component("Controls/ScrollDragIndicator"),
                                        screen);
  Save(stage.finger, "Controls-reorder");

  const QPointF leo = Finger::Middle(stage.finger.Find("Leo"));
  stage.finger.Press(leo);
  stage.device.Advance(0.6);
  // Each step is measured from the starting point, not the last one: step 3 is (18, 96) away and
  // step 8 ends at (48, 256).
  for (int step = 1; step <= 8; ++step) stage.finger.MoveTo(leo + QPointF(6, 32) * step);
  stage.device.Advance(0.4);
  ASSERT_TRUE(reorder.IsDragging());
  Save(stage.finger, "Controls-reorder-dragging");
  stage.finger.Release();
  stage.device.Advance(1);
}

}  // namespace
}  // namespace kelvo
