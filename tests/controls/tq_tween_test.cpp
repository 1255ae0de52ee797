/*
 * Checks the easing curves by value, then the life of a tween: its delay, its updates, its
 * completion, and what happens when its item is hidden, removed or deleted or a callback throws.
 * The fixture's Start makes a linear tween that notes each value and counts completions, and the
 * tests advance the device to run it. The last test covers DelayAction, which treats a hidden item
 * differently from a tween.
 */
#include "controls/tq_tween.h"

#include <gmock/gmock.h>

#include "controls/component_ext.h"
#include "support/test_device.h"

namespace kelvo {
namespace {

using Ease = TQTween::Ease;

TEST(TQTween, EasesFollowTheirCurves) {
  // Not every curve meets 0 and 1 exactly: InExpo starts at 1 / 1024, or 0.00098, and OutExpo ends
  // that much below 1. The spring, back and elastic curves also leave the range on the way.
  const struct {
    Ease ease;
    float t;
    float expected;
  } cases[] = {
      {Ease::spring, 0.5F, 1.05102F},       {Ease::OutQuad, 0.25F, 0.4375F},   {Ease::InOutCubic, 0.75F, 0.9375F},
      {Ease::InOutQuart, 0.25F, 0.03125F},  {Ease::OutQuint, 0.5F, 0.96875F},  {Ease::InOutSine, 0.25F, 0.14645F},
      {Ease::InExpo, 0, 0.00098F},          {Ease::OutExpo, 1, 0.99902F},      {Ease::InOutExpo, 1, 0.99951F},
      {Ease::OutCirc, 0.5F, 0.86603F},      {Ease::OutBounce, 0.5F, 0.76563F}, {Ease::InBounce, 0.05F, 0.01547F},
      {Ease::InOutBounce, 0.9F, 0.97F},     {Ease::OutBack, 0.5F, 1.0877F},    {Ease::OutBack3, 0.5F, 1.25F},
      {Ease::InOutBack3, 0.25F, -0.22344F}, {Ease::InElastic, 0.9F, -0.25F},   {Ease::OutElastic, 0.1F, 1.25F},
      {Ease::InOutElastic, 0.55F, 1.125F},  {Ease::punch, 0.075F, 0.5946F},    {Ease::GaussianWiggle, 0.5F, 1},
      {Ease::GaussianWiggle, 1, 0},
  };
  for (const auto& [ease, t, expected] : cases) {
    EXPECT_NEAR(TQTween::Evaluate(ease, t), expected, 2e-5) << "ease " << static_cast<int>(ease) << " at " << t;
  }
}

struct TweenTest : testing::Test {
  TQTween& Start(double delay, double duration) {
    return TQTween::Tween(&item, delay, duration)
        .EaseFunc(Ease::linear)
        .OnUpdate([this](double p) { values.push_back(p); })
        .OnComplete([this] { ++completions; });
  }

  // Members are destroyed in reverse order, so the item goes while the device still exists.
  TestDevice device;
  ComponentExt item;
  std::vector<double> values;
  int completions = 0;
};

TEST_F(TweenTest, WaitsThenRunsToOneAndCompletesOnce) {
  Start(0.5, 1);
  device.Advance(0.5);
  EXPECT_TRUE(values.empty());
  // 1.6 s in all, past the 1.5 s of delay and duration, so the last value must be exactly 1 and
  // not just near it.
  device.Advance(1.1);
  EXPECT_EQ(values.front(), 0);
  EXPECT_TRUE(std::ranges::is_sorted(values));
  EXPECT_EQ(values.back(), 1);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(FrameLoop::Instance().NextFrameDue());
}

TEST_F(TweenTest, RestsWhileItsItemIsHiddenThoughTheTimeCounts) {
  Start(0, 1);
  device.RunFrames();
  item.setVisible(false);
  device.Advance(5);
  // The one value is from the frame before hiding. Five seconds have passed by the time the item
  // shows again, so the next frame completes the tween.
  EXPECT_EQ(values.size(), 1U);
  item.setVisible(true);
  device.RunFrames();
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EndsSilentlyWhenRemovedOrDestroyedFromItsOwnCallback) {
  Start(0, -1).OnUpdate([this](double) { TQTween::RemoveAll(&item); });
  auto* doomed = new QQuickItem;
  // The callback deletes the item that its own tween belongs to, so the tween must not touch the
  // item or call OnComplete afterwards. A second update would delete it twice.
  TQTween::Tween(doomed, 0, 0).OnUpdate([doomed](double) { delete doomed; }).OnComplete([this] { ++completions; });
  device.RunFrames(3);
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, CarriesOnAfterACallbackThrows) {
  Start(0, 0).OnUpdate([](double) { throw std::runtime_error("oops"); });
  device.RunFrames();
  EXPECT_EQ(completions, 1);
  EXPECT_THAT(device.LogLines(), testing::Contains("Exception in TQTween Update Action oops"));

  // A callback that fails in every frame leaves two lines in each: what failed, then the exception.
  const qsizetype before = device.LogLines().size();
  Start(0, 1).OnUpdate([](double) { throw std::runtime_error("again"); });
  device.Advance(0.5);
  const QStringList lines = device.LogLines();
  ASSERT_GE(lines.size(), before + 2);
  // The number of frames is left open; only whole pairs of lines are asked for.
  EXPECT_EQ((lines.size() - before) % 2, 0);
  EXPECT_EQ(lines[before], "Exception in TQTween Update Action again");
  EXPECT_THAT(lines[before + 1].toStdString(), testing::EndsWith(": again"));
}

TEST_F(TweenTest, ADelayedActionIsLostIfItsItemIsEverHidden) {
  // The amounts differ so that the sum tells which actions ran. The first is lost by hiding, the
  // second was asked for while hidden, and the third alone leaves 1.
  item.DelayAction(0.5, [this] { completions += 10; });
  item.setVisible(false);
  item.DelayAction(0.5, [this] { completions += 100; });
  item.setVisible(true);
  item.DelayAction(0.5, [this] { ++completions; });
  device.Advance(1);
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace kelvo
