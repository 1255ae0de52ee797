/*
 * Checks how scroll views share a finger with the buttons and views inside them, and how they
 * coast, stop, stretch and keep a scrollbar in step. The Dragging tests run once by mouse and once
 * by touch; the ScrollRect tests share one view of 900 units over 4500 of content. Content moves
 * to negative x and y as the view scrolls on, and many checks also ask that no frame is due once
 * movement has ended.
 */
#include "controls/tq_2d_scroll_rect.h"

#include <gmock/gmock.h>

#include "controls/button.h"
#include "controls/ui_set_extensions.h"
#include "support/stage.h"

namespace kelvo {
namespace {

// A window pixel is three layout units on the test phone.
constexpr double kPixel = 3;

// Runs with the mouse and with a touch screen.
struct Dragging : testing::TestWithParam<bool>, Stage {
  Dragging() {
    if (GetParam()) finger.UseTouch();
  }
};
INSTANTIATE_TEST_SUITE_P(By, Dragging, testing::Bool(),
                         [](const auto& info) { return info.param ? "Touch" : "Mouse"; });

TEST_P(Dragging, BeginsAtATenthOfAnInchAndCancelsTheClick) {
  auto* view = Show<TQ2DScrollRect>(
      "ScrollView { width: 900; height: 900; contentHeight: 3000; Button { objectName: 'b'; width: 900; height: 900 } "
      "}");
  auto* button = Named<Button>("b");
  int clicks = 0;
  QObject::connect(button, &Button::Clicked, [&] { ++clicks; });
  ASSERT_EQ(DragThreshold(), 16);

  // 15 pixels stay below the threshold of 16, so the press still counts as a click and the content
  // does not move.
  finger.Drag({300, 600}, {0, -15 * kPixel});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(view->Content()->y(), 0);

  finger.Press({300, 600});
  finger.MoveTo({300, 600 - 16 * kPixel});
  EXPECT_FALSE(button->IsPressed());
  // The drag is measured from where it began, not from the press: 116 pixels less the first 16
  // move the content by 100, which is 300 units.
  finger.MoveTo({300, 600 - 116 * kPixel});
  EXPECT_NEAR(view->Content()->y(), -100 * kPixel, 0.01);
  finger.Release();
  EXPECT_FALSE(view->IsDragging());
  EXPECT_EQ(clicks, 1);

  finger.Tap(QPointF(300, 100));
  EXPECT_EQ(clicks, 2);
  EXPECT_TRUE(view->Velocity().isNull()) << "a touch stops the momentum";
}

// The innermost view has 100 units of content in a height of 3000 and cannot scroll, so it must
// let the drag through. The main direction then decides between strip and page. Inertia is off so
// that the positions hold still between the steps.
TEST_P(Dragging, GoesToTheInnermostViewThatCanFollowIt) {
  auto* page = Show<TQ2DScrollRect>(R"(ScrollView { width: 900; height: 900; contentHeight: 3000; inertia: false
    TQ2DScrollRect { objectName: 'strip'; width: 900; height: 3000; vertical: false; contentWidth: 3000; inertia: false
      ScrollView { width: 3000; height: 3000; contentHeight: 100; Button { width: 3000; height: 3000 } } } })");
  auto* strip = Named<TQ2DScrollRect>("strip");

  finger.Drag({600, 600}, {-300, -60});
  const double sideways = strip->Content()->x();
  // The limit is -200 and not -300 because the movement up to the threshold, 16 pixels or 48
  // units, is lost.
  EXPECT_LT(sideways, -200);
  EXPECT_EQ(page->Content()->y(), 0);

  finger.Drag({600, 600}, {-60, -300});
  const double down = page->Content()->y();
  EXPECT_LT(down, -200);
  finger.Wheel({600, 600}, -1);
  EXPECT_EQ(page->Content()->y(), down - page->ScrollSensitivity);
  EXPECT_EQ(strip->Content()->x(), sideways);
}

TEST_P(Dragging, IsHandedOnByADeferringHandler) {
  Show(R"(Item {
    TQ2DScrollRect { id: a; objectName: 'header'; width: 900; height: 200; vertical: false; contentWidth: 3000 }
    TQ2DScrollRect { id: b; objectName: 'rows'; y: 200; width: 900; height: 900; horizontal: false; contentHeight: 3000
      DeferringDragHandler { anchors.fill: parent; dragHandlers: [a, b]; Button { anchors.fill: parent } } } })");
  // The finger starts at y 900, far below the header, so the header can move only because the
  // handler passes the drag on to it. Each view takes the axis it allows.
  finger.Drag({700, 900}, {-400, -400});
  EXPECT_LT(Named<TQ2DScrollRect>("header")->Content()->x(), -300);
  EXPECT_LT(Named<TQ2DScrollRect>("rows")->Content()->y(), -300);
}

struct ScrollRect : testing::Test, Stage {
  ScrollRect() {
    device.RunFrames(2);
    // Connected after two frames have run, so decays holds nothing that was sent during them. The
    // view exists by now, as its initialiser runs before this body.
    QObject::connect(view, &TQ2DScrollRect::VelocityDecay, [this](QPointF a, QPointF b) { decays.emplace_back(a, b); });
  }

  // Turned positive for reading: 0 is the top and 4500 - 900 = 3600 the bottom.
  double Scrolled() const { return -view->Content()->y(); }
  static bool IsStill() { return !FrameLoop::Instance().NextFrameDue(); }

  TQ2DScrollRect* view = Show<TQ2DScrollRect>(
      "TQ2DScrollRect { width: 900; height: 900; contentHeight: 4500; verticalScrollbar: Scrollbar {} }");
  std::vector<std::pair<QPointF, QPointF>> decays;
};

TEST_F(ScrollRect, CoastsAfterAFlingAndThenRunsNoFrames) {
  finger.Drag({300, 850}, {0, -800}, 0.8);
  const double speed = view->Velocity().y();
  EXPECT_NEAR(speed, -1000, 80);
  device.RunFrames(60);
  // The speed falls by a share of itself, not by a fixed amount: after 60 frames 0.135 of it is
  // left, so -1000 would have become -135.
  EXPECT_NEAR(view->Velocity().y(), speed * 0.135, 0.1);
  device.Advance(4);
  EXPECT_TRUE(decays.back().second.isNull());
  EXPECT_TRUE(IsStill());

  // Positive y carries the content back towards the top, where the edge stops it at 0.
  view->SetVelocity({0, 20000});
  device.RunFrames(10);
  EXPECT_EQ(Scrolled(), 0);
  EXPECT_TRUE(IsStill()) << "an edge ends the momentum";
}

TEST_F(ScrollRect, StopsWhenHiddenOrSwitchedOff) {
  view->SetVelocity({0, -1000});
  view->setVisible(false);
  // The view is visible again before any frame runs, so the lack of movement shows that hiding
  // dropped the momentum and did not just pause it.
  view->setVisible(true);
  device.RunFrames(5);
  view->SetScrollEnabled(false);
  finger.Drag({300, 850}, {0, -800});
  finger.Wheel({300, 300}, -1);
  EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollRect, FollowsTheWheelUpToTheEdgeAndReportsItsEndOnce) {
  finger.Wheel({300, 300}, -2);
  finger.Wheel({300, 300}, 1);
  // Two notches on and one back leave one, which is 32 units.
  EXPECT_EQ(Scrolled(), 32);
  device.Advance(0.1);
  EXPECT_THAT(decays, testing::IsEmpty());
  device.Advance(1);
  // Three wheel turns that follow one another closely end in a single report, whose second value
  // is zero.
  EXPECT_THAT(decays, testing::ElementsAre(std::pair(QPointF(0, 1), QPointF())));
  finger.Wheel({300, 300}, -500);
  EXPECT_EQ(Scrolled(), 3600);
  EXPECT_EQ(view->VerticalNormalizedPosition(), 0);
}

TEST_F(ScrollRect, StretchesPastAnElasticEdgeAndSpringsBack) {
  view->Movement = TQ2DScrollRect::MovementType::Elastic;
  finger.Press({300, 90});
  // These 60 units, or 20 pixels, pass the threshold and start the drag, so the pull that follows
  // counts as 600.
  finger.MoveTo({300, 150});
  finger.MoveTo({300, 750});
  // The further the pull, the less the content follows, and it never reaches a full view's height.
  // Here 600 * 0.55 / 900 is 0.367, and (1 - 1 / 1.367) * 900 gives about 241 units.
  EXPECT_NEAR(Scrolled(), -(1 - 1 / (600 * 0.55 / 900 + 1)) * 900, 0.01);
  device.Advance(2);
  EXPECT_TRUE(IsStill()) << "a resting finger needs no frames";
  finger.Release();
  device.Advance(2);
  EXPECT_NEAR(Scrolled(), 0, 0.01);
  EXPECT_TRUE(IsStill());
}

TEST_F(ScrollRect, KeepsItsBarInStepAndFollowsItsHandle) {
  Scrollbar* bar = view->VerticalScrollbar();
  // The handle shows the visible share of the content: 900 / 4500 of a 900 unit bar is 180. That
  // leaves 720 to travel, so the drag of 360 below ends halfway.
  EXPECT_EQ(bar->Handle(), QRectF(0, 0, 36, 180));
  finger.Drag({882, 90}, {0, 360});
  EXPECT_NEAR(view->VerticalNormalizedPosition(), 0.5, 0.001);
  UISetExtensions::Set(bar, 0.25);
  EXPECT_NEAR(view->VerticalNormalizedPosition(), 0.5, 0.001) << "filled without a callback, the bar moves alone";
  UISetExtensions::Set(bar, 0.75, true);
  EXPECT_NEAR(view->VerticalNormalizedPosition(), 0.75, 0.001);

  view->setProperty("verticalScrollbarVisibility", "AutoHideAndExpandViewport");
  // The bar's 36 units are taken from the content's width while it shows and given back when it
  // hides.
  EXPECT_EQ(view->Content()->width(), 864);
  view->SetContentHeight(500);
  device.RunFrames();
  EXPECT_FALSE(bar->isVisible());
  EXPECT_EQ(view->Content()->width(), 900);
  EXPECT_EQ(Scrolled(), 0);
}

TEST(ScrollPage, CentresItsColumnAndLetsAFingerReachTheEnd) {
  Stage stage(DeviceKind::Tablet);
  auto* page = stage.Show<TQ2DScrollRect>(R"(ScrollPage { anchors.fill: parent
    Item { implicitHeight: 5000 } Button { objectName: 'last'; Layout.fillWidth: true } })");
  auto* last = stage.Named<Button>("last");
  bool clicked = false;
  QObject::connect(last, &Button::Clicked, [&] { clicked = true; });
  stage.finger.Tap(last);
  EXPECT_TRUE(clicked);
  EXPECT_EQ(last->width(), 1500);
  EXPECT_NEAR(Finger::Middle(last).x(), page->width() / 2, 1);
}

}  // namespace
}  // namespace kelvo
