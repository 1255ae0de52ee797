#include "support/test_device.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include "platform/frame_loop.h"

namespace kelvo {
namespace {

// Only a failing test waits this long.
constexpr int kPatienceMs = 30'000;

void DeliverEvents(QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents) {
  QCoreApplication::processEvents(flags);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

TestDevice::TestDevice(Options given) : Platform(std::move(given)) {
  if (options.dataDir.isEmpty()) options.dataDir = path();
  log = std::make_shared<RecordedLog>();
  clock = std::make_shared<SteppedClock>();
}

void TestDevice::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) RunFrameAt(clock->Now() + FrameLoop::kFrameSeconds);
}

void TestDevice::Advance(double seconds) {
  const double end = clock->Now() + seconds;
  // The last frame falls exactly on the end, whatever rounding has made of the steps before it.
  for (bool isLast = false; !isLast;) {
    const double next = std::max(frameLoop->NextFrameDue().value_or(end), clock->Now() + FrameLoop::kFrameSeconds);
    isLast = next >= end - 1e-6;
    RunFrameAt(isLast ? end : next);
  }
}

void TestDevice::PauseFor(double seconds) {
  frameLoop->Pause(clock->Now());
  Time().Jump(seconds);
  frameLoop->Resume();
}

bool TestDevice::WaitUntil(const std::function<bool()>& condition) {
  QTimer wakeUp;
  wakeUp.start(2);
  const QDeadlineTimer deadline(kPatienceMs);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    DeliverEvents(QEventLoop::WaitForMoreEvents);
  }
  return true;
}

void TestDevice::RunFrameAt(double time) {
  Time().Jump(time - clock->Now());
  frameLoop->RunFrame();
  DeliverEvents();
}

}  // namespace kelvo
