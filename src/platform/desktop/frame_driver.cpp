#include "platform/desktop/frame_driver.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop/system_clock.h"
#include "platform/frame_loop.h"

namespace kelvo {
namespace {

constexpr double kLongestSleep = 3600;
constexpr double kShortestSuspend = 1;
constexpr int kSuspendWatchMs = 1000;

}  // namespace

FrameDriver::FrameDriver(FrameLoop& loop) : m_loop(loop), m_suspendedSeconds(SystemClock::SuspendedSeconds()) {
  m_frameTimer.setSingleShot(true);
  m_frameTimer.setTimerType(Qt::PreciseTimer);
  connect(&loop, &FrameLoop::FrameWanted, this, &FrameDriver::Schedule);
  connect(&m_frameTimer, &QTimer::timeout, this, [this] {
    m_lastFrame = Clock::Instance().Now();
    m_loop.RunFrame();
    Schedule();
  });

  connect(&m_suspendWatch, &QTimer::timeout, this, &FrameDriver::NoticeSuspend);
  m_suspendWatch.start(kSuspendWatchMs);
}

void FrameDriver::Schedule() {
  const std::optional<double> due = m_loop.NextFrameDue();
  if (!due) return m_frameTimer.stop();
  const double wait = std::max(*due, m_lastFrame + FrameLoop::kFrameSeconds) - Clock::Instance().Now();
  m_frameTimer.start(static_cast<int>(std::lround(std::clamp(wait, 0.0, kLongestSleep) * 1000)));
}

// Nothing warns us before a suspend, so it is reported afterwards, as a pause that began that long ago.
void FrameDriver::NoticeSuspend() {
  const double slept = SystemClock::SuspendedSeconds() - m_suspendedSeconds;
  if (slept < kShortestSuspend) return;
  m_suspendedSeconds += slept;
  if (m_loop.IsPaused()) return;
  m_loop.Pause(Clock::Instance().Now() - slept);
  m_loop.Resume();
}

}  // namespace kelvo
