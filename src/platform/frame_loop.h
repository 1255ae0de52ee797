#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/single_instance.h"

namespace kelvo {

// A handle on something scheduled with the frame loop. Dropping the handle doesn't cancel the routine.
class Routine {
 public:
  Routine() = default;

  // False once it has been cancelled, has lost its receiver, or has begun its last call.
  bool IsRunning() const;
  void Cancel();

 private:
  friend class FrameLoop;
  struct State;

  explicit Routine(std::weak_ptr<State> state) : m_state(std::move(state)) {}

  std::weak_ptr<State> m_state;
};

// Runs everything that waits for a time or a frame. Each routine is tied to a receiver and ends silently with it.
// Whatever is scheduled during a frame runs in a later one, except late steps.
class FrameLoop : public QObject, public SingleInstance<FrameLoop> {
  Q_OBJECT

 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  FrameLoop();
  ~FrameLoop() override;

  // Runs `action` in the first frame that is at least `seconds` from now. No frames run for the sake of the wait.
  Routine After(double seconds, const QObject* receiver, std::function<void()> action);
  Routine NextFrame(const QObject* receiver, std::function<void()> action);
  // Runs `step` in every frame until it returns false.
  Routine EachFrame(const QObject* receiver, std::function<bool()> step);
  // Runs `action` after the other steps of this frame, or of the next one when no frame is running.
  Routine Late(const QObject* receiver, std::function<void()> action);
  // Destroys `object` at the end of the frame, when none of its code is on the stack.
  void DestroyLater(QObject* object);

  // The time since the frame before, or one nominal frame when the loop had been resting.
  double DeltaTime() const { return m_deltaTime; }

  // The rest is for whoever drives the loop: a timer on the desktop, a stepped clock in tests.
  void RunFrame();
  // The clock time at which a frame is next needed; in the past while something moves.
  std::optional<double> NextFrameDue() const;
  // No routine runs while the app is in the background. `since` is the clock time at which it went there.
  void Pause(double since);
  void Resume();
  bool IsPaused() const { return m_paused; }

 signals:
  // A suspend is noticed only once it is over, so `since` can lie well in the past.
  void Paused(double since);
  void Resumed();
  void FrameWanted();

 private:
  using Routines = std::vector<std::shared_ptr<Routine::State>>;

  Routine Add(Routines& routines, Routine::State state);
  void RunDue(Routines& routines, double now);

  Routines m_steps;
  Routines m_lateSteps;
  std::vector<QPointer<QObject>> m_doomed;
  std::optional<double> m_previousFrame;
  double m_deltaTime = kFrameSeconds;
  bool m_paused = false;
  bool m_inFrame = false;
};

}  // namespace kelvo
