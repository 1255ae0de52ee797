/*
 * Steps a tween once a frame while its item is visible: Step turns the time since the start into a
 * progress, eases it and hands it to the callbacks. Once m_removed is set, no further step is
 * scheduled, and the frame loop destroys the object later.
 */
#include "controls/tq_tween.h"

#include <QQuickItem>
#include <exception>
#include <typeinfo>

#include "platform/clock.h"
#include "platform/log.h"

namespace kelvo {
namespace {

// Takes a copy of the callback, which may destroy its tween. One that throws must not stop the frame loop.
template <typename Function, typename... Args>
void CallGuarded(const char* name, Function callback, Args... args) {
  try {
    if (callback) callback(args...);
  } catch (const std::exception& error) {
    Log::Error(QString("Exception in TQTween %1 Action %2").arg(name, error.what()));
    // Then the exception itself, for whoever reads the log.
    Log::Error(QString("%1: %2").arg(typeid(error).name(), error.what()));
  }
}

}  // namespace

// A negative duration counts as zero, which makes the first step after the delay the last one too.
TQTween::TQTween(QQuickItem* target, double delay, double duration)
    : QObject(target), m_target(target), m_delay(delay), m_period(std::max(duration, 0.0)) {
  connect(target, &QQuickItem::visibleChanged, this, &TQTween::RunWhileVisible);
  RunWhileVisible();
}

TQTween& TQTween::Tween(QQuickItem* target, double delay, double duration) {
  return *new TQTween(target, delay, duration);
}

// Only direct children are searched, so tweens that belong to items further down go on.
void TQTween::RemoveAll(QQuickItem* target) {
  for (TQTween* tween : target->findChildren<TQTween*>(Qt::FindDirectChildrenOnly)) tween->Remove();
}

TQTween& TQTween::EaseFunc(Ease ease, std::vector<float> parameters) {
  m_ease = ease;
  m_easeParameters = std::move(parameters);
  return *this;
}

TQTween& TQTween::OnUpdate(std::function<void(double)> update) {
  m_update = std::move(update);
  return *this;
}

TQTween& TQTween::OnUpdateTime(std::function<void(double)> update) {
  m_updateTime = std::move(update);
  return *this;
}

TQTween& TQTween::OnComplete(std::function<void()> complete) {
  m_complete = std::move(complete);
  return *this;
}

void TQTween::RunWhileVisible() {
  // Hiding cancels the steps but keeps m_start, so whatever the clock advances meanwhile counts as
  // elapsed on return.
  m_steps.Cancel();
  if (m_target->isVisible() && !m_removed) m_steps = FrameLoop::Instance().EachFrame(this, [this] { return Step(); });
}

bool TQTween::Step() {
  const double now = Clock::Instance().Now();
  if (!m_start) m_start = now;
  if (m_delay > 0) {
    if (now - *m_start < m_delay) return true;
    // The period starts at the frame that ends the delay. With a delay of 0.5, a duration of 0.4
    // and a first step at 10.0, a frame at 10.52 has progress 0, and the end comes at about 10.92.
    m_start = now;
    m_delay = 0;
  }
  const double elapsed = std::min(now - *m_start, m_period);
  const bool isLast = elapsed >= m_period;

  // A callback may destroy or remove the tween, so this is asked again before members are used
  // after one.
  const QPointer<TQTween> self(this);
  const auto goesOn = [&self] { return self && !self->m_removed; };
  // Testing `isLast` first keeps a zero period from dividing 0 by 0.
  const auto progress = static_cast<float>(isLast ? 1 : elapsed / m_period);
  CallGuarded("Update", m_update, Evaluate(m_ease, progress, m_easeParameters));
  if (goesOn()) CallGuarded("UpdateTime", m_updateTime, elapsed);
  if (goesOn() && isLast) {
    // Removed before the callback, so a RemoveAll in there finds this tween already ended.
    Remove();
    CallGuarded("Complete", m_complete);
  }
  return goesOn();
}

void TQTween::Remove() {
  if (std::exchange(m_removed, true)) return;
  m_steps.Cancel();
  FrameLoop::Instance().DestroyLater(this);
}

}  // namespace kelvo
