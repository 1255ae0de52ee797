/*
 * Steps simulated time through sliding bars, panel animations and expander dots, and checks where
 * they stand on the way and at the end. Much of it is about overlap: a later motion must replace
 * an earlier one on the same item, even when the later one has no duration.
 */
#include <gtest/gtest.h>

#include "controls/animation_helper.h"
#include "controls/edge_slider.h"
#include "controls/expander_dots.h"
#include "support/stage.h"

namespace kelvo {
namespace {

struct PanelMotion : testing::Test, Stage {
  EdgeSlider* ShowBar(const QString& edge) {
    auto* bar = Show<EdgeSlider>("EdgeSlider { edge: EdgeSlider." + edge +
                                 "; slider: bar; Item { id: bar; width: 150; height: 150 } }");
    bar->SetOffsetShow(20);
    bar->SetOffsetHide(10);
    return bar;
  }
};

TEST_F(PanelMotion, AnEdgeSliderReservesItsShareAndPushesTheBarPastTheEdge) {
  // The room is the bar's 150 plus the show offset of 20. Hidden at the top, the bar sits at -(150
  // + 10) = -160; at the bottom it needs just the 10, since the slider itself has shrunk to
  // nothing.
  const struct {
    QString edge;
    QSizeF room;
    QPointF shown, hidden;
  } cases[] = {{"Top", {0, 170}, {0, 20}, {0, -160}},
               {"Bottom", {0, 170}, {0, 0}, {0, 10}},
               {"Left", {170, 0}, {20, 0}, {-160, 0}},
               {"Right", {170, 0}, {0, 0}, {10, 0}}};
  for (const auto& [edge, room, shown, hidden] : cases) {
    SCOPED_TRACE(edge.toStdString());
    EdgeSlider* bar = ShowBar(edge);
    EXPECT_EQ(bar->size(), room);
    EXPECT_EQ(bar->Slider->position(), shown);
    bar->Hide(0);
    EXPECT_EQ(bar->size(), QSizeF(0, 0));
    EXPECT_EQ(bar->Slider->position(), hidden);
  }
}

TEST_F(PanelMotion, TheLastOfShowAndHideWins) {
  EdgeSlider* bar = ShowBar("Top");
  bar->Hide(0.5);
  bar->Show(0.5);
  device.Advance(1);
  EXPECT_EQ(bar->Showing(), 1);

  bar->Hide(0);
  bar->Show(0.5);
  device.Advance(0.3);
  EXPECT_GT(bar->Showing(), 0.5);
  // An immediate hide must also stop the show still running, or the next second would bring the
  // bar back.
  bar->Hide(0);
  device.Advance(1);
  EXPECT_EQ(bar->Showing(), 0);
}

TEST_F(PanelMotion, SlidesEndExactlyAndReplaceEachOtherButNotAFade) {
  Show("Item { width: 1000; height: 2000; Item { objectName: 'panel'; width: 400; height: 200 } }");
  QQuickItem* panel = Named("panel");
  AnimationHelper::MoveInPointFromDown(panel, {10, 50}, 0.4);
  EXPECT_EQ(panel->position(), QPointF(0, 2900));
  // Resized on the way, the panel must end by its new height. The point counts from the parent's
  // centre with y up: 1000 - 50 - 400 / 2 = 750.
  panel->setHeight(400);
  device.Advance(0.5);
  EXPECT_EQ(panel->position(), QPointF(310, 750));

  AnimationHelper::TransparentHide(panel, 0.4);
  AnimationHelper::MoveOutDownToDown(panel, 0.4);
  // Replaces the downward slide at once, while the fade started before it runs on to 0.
  AnimationHelper::MoveOutUpToUp(panel, 0);
  device.Advance(0.5);
  EXPECT_EQ(panel->y(), -400);
  EXPECT_EQ(panel->opacity(), 0);
}

TEST_F(PanelMotion, DotsZigZagAndComeBackJustShortOfTheLine) {
  auto* dots = Show<ExpanderDots>("ExpanderDots {}");
  dots->Expand(false);
  EXPECT_EQ(dots->Offset(), 12);
  dots->SetExpanded(false);
  device.Advance(0.4);
  // This is 12 / 1024: the motion stops a hair short of 0.
  EXPECT_DOUBLE_EQ(dots->Offset(), 0.01171875);
}

}  // namespace
}  // namespace kelvo
