/*
 * Queues routines on the frame loop and checks when they run, in which order, and when they must
 * not run at all. Most of the tests move a test device's clock by hand and note each call by name
 * in a shared list; the last one lets a FrameDriver run a loop of its own in real time.
 */
#include "platform/frame_loop.h"

#include <gmock/gmock.h>

#include <QEventLoop>

#include "platform/callback.h"
#include "platform/desktop/frame_driver.h"
#include "platform/desktop/system_clock.h"
#include "support/test_device.h"

namespace kelvo {
namespace {

using testing::ElementsAre;

struct FrameLoopTest : testing::Test {
  std::function<void()> Note(const char* name) {
    return [this, name] { calls << name; };
  }

  TestDevice device;
  FrameLoop& loop = FrameLoop::Instance();
  QObject receiver;
  QStringList calls;
};

TEST_F(FrameLoopTest, RunsStepsThenLateStepsThenDestroys) {
  auto* doomed = new QObject;
  QObject::connect(doomed, &QObject::destroyed, &receiver, Note("destroyed"));
  loop.DestroyLater(doomed);
  // This step runs first and queues two more from within the frame: the late one still runs in
  // this frame after "step", the other has to wait for the next.
  loop.NextFrame(&receiver, [&] {
    loop.NextFrame(&receiver, Note("next frame"));
    loop.Late(&receiver, Note("late"));
  });
  loop.NextFrame(&receiver, Note("step"));

  device.RunFrames();
  EXPECT_THAT(calls, ElementsAre("step", "late", "destroyed"));
  device.RunFrames();
  EXPECT_EQ(calls.last(), "next frame");
}

TEST_F(FrameLoopTest, AsksForFramesOnlyWhileSomethingIsDue) {
  EXPECT_FALSE(loop.NextFrameDue());
  int steps = 0;
  // The step returns true at 1 and 2 and false at 3, which ends it, so only the wait is left to be
  // due.
  loop.EachFrame(&receiver, [&] { return ++steps < 3; });
  loop.After(30, &receiver, Note("waited"));

  device.Advance(29.9);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(loop.NextFrameDue(), 30);
  EXPECT_TRUE(calls.isEmpty());
  device.Advance(0.2);
  EXPECT_THAT(calls, ElementsAre("waited"));
  EXPECT_FALSE(loop.NextFrameDue());
}

TEST_F(FrameLoopTest, DropsWhatWasCancelledOrLostItsReceiverEvenWithinTheFrame) {
  auto shortLived = std::make_unique<QObject>();
  const Callback<> callback(shortLived.get(), Note("callback"));
  Routine cancelled;
  // Queued before the two routines below, so it runs first and ends them in the very frame in
  // which they were due. The callback is called after its receiver has gone and must do nothing.
  loop.NextFrame(&receiver, [&] {
    cancelled.Cancel();
    shortLived.reset();
    callback();
  });
  cancelled = loop.NextFrame(&receiver, Note("cancelled"));
  loop.NextFrame(shortLived.get(), Note("orphan"));

  device.RunFrames(2);
  EXPECT_TRUE(calls.isEmpty());
  EXPECT_FALSE(cancelled.IsRunning());
}

TEST_F(FrameLoopTest, HoldsRoutinesWhilePaused) {
  loop.After(1, &receiver, Note("due"));
  loop.Pause(0);
  // The wait of 1 runs out during the pause; the routine is kept and runs in the first frame after
  // Resume.
  device.Advance(5);
  EXPECT_TRUE(calls.isEmpty());
  loop.Resume();
  device.RunFrames();
  EXPECT_THAT(calls, ElementsAre("due"));
}

TEST(FrameDriver, RunsRoutinesOnTheMachinesClock) {
  const SystemClock clock;
  FrameLoop loop;
  const FrameDriver driver(loop);
  QEventLoop events;
  int steps = 0;
  loop.After(0.02, &events, [&] {
    loop.EachFrame(&events, [&] {
      if (++steps == 3) events.quit();
      // It would go on for ever, so only quit() ends the test, and the count of 3 shows that no
      // further frame ran after it.
      return true;
    });
  });
  events.exec();
  EXPECT_EQ(steps, 3);
}

}  // namespace
}  // namespace kelvo
