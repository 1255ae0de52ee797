#include "platform/frame_loop.h"

#include <QScopedValueRollback>
#include <algorithm>
#include <utility>

#include "platform/clock.h"

namespace kelvo {
namespace {

// A stall must not throw moving things across the screen.
constexpr double kLongestDelta = 0.1;

}  // namespace

struct Routine::State {
  bool IsAlive() const { return !ended && receiver; }

  QPointer<const QObject> receiver;
  double due = 0;
  std::function<void()> once;
  std::function<bool()> repeated;
  bool ended = false;
};

bool Routine::IsRunning() const {
  const auto state = m_state.lock();
  return state && state->IsAlive();
}

void Routine::Cancel() {
  if (const auto state = m_state.lock()) state->ended = true;
}

FrameLoop::FrameLoop() = default;

FrameLoop::~FrameLoop() {
  while (!m_doomed.empty()) {
    for (const auto& object : std::exchange(m_doomed, {})) delete object.data();
  }
}

Routine FrameLoop::After(double seconds, const QObject* receiver, std::function<void()> action) {
  return Add(m_steps, {.receiver = receiver, .due = Clock::Instance().Now() + seconds, .once = std::move(action)});
}

Routine FrameLoop::NextFrame(const QObject* receiver, std::function<void()> action) {
  return After(0, receiver, std::move(action));
}

Routine FrameLoop::EachFrame(const QObject* receiver, std::function<bool()> step) {
  return Add(m_steps, {.receiver = receiver, .repeated = std::move(step)});
}

Routine FrameLoop::Late(const QObject* receiver, std::function<void()> action) {
  return Add(m_lateSteps, {.receiver = receiver, .once = std::move(action)});
}

void FrameLoop::DestroyLater(QObject* object) {
  m_doomed.emplace_back(object);
  emit FrameWanted();
}

Routine FrameLoop::Add(Routines& routines, Routine::State state) {
  Q_ASSERT(state.receiver);
  routines.push_back(std::make_shared<Routine::State>(std::move(state)));
  Routine routine(routines.back());
  if (!m_inFrame) emit FrameWanted();
  return routine;
}

void FrameLoop::RunFrame() {
  if (m_paused || m_inFrame) return;
  const QScopedValueRollback inFrame(m_inFrame, true);
  const double now = Clock::Instance().Now();
  m_deltaTime = m_previousFrame ? std::min(now - *m_previousFrame, kLongestDelta) : kFrameSeconds;

  RunDue(m_steps, now);
  RunDue(m_lateSteps, Clock::Instance().Now());
  for (const auto& object : std::exchange(m_doomed, {})) delete object.data();

  const std::optional<double> due = NextFrameDue();
  m_previousFrame = due && *due <= Clock::Instance().Now() ? std::optional(now) : std::nullopt;
}

void FrameLoop::RunDue(Routines& routines, double now) {
  Routines running = std::exchange(routines, {});
  for (const auto& state : running) {
    if (!state->IsAlive() || state->due > now) continue;
    if (state->repeated) {
      if (!state->repeated()) state->ended = true;
    } else {
      state->ended = true;
      if (state->once) state->once();
    }
  }
  // Releasing what an ended routine captured can schedule more, so `routines` is joined on only afterwards.
  std::erase_if(running, [](const auto& state) { return !state->IsAlive(); });
  routines.insert(routines.begin(), running.begin(), running.end());
}

std::optional<double> FrameLoop::NextFrameDue() const {
  if (m_paused) return std::nullopt;
  std::optional<double> due;
  if (!m_doomed.empty()) due = 0;
  for (const Routines* routines : {&m_steps, &m_lateSteps}) {
    for (const auto& state : *routines) {
      if (state->IsAlive()) due = std::min(due.value_or(state->due), state->due);
    }
  }
  return due;
}

void FrameLoop::Pause(double since) {
  if (std::exchange(m_paused, true)) return;
  m_previousFrame.reset();
  emit Paused(since);
}

void FrameLoop::Resume() {
  if (!std::exchange(m_paused, false)) return;
  emit Resumed();
  emit FrameWanted();
}

}  // namespace kelvo
