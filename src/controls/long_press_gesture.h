#pragma once

#include <QQuickItem>

#include "platform/frame_loop.h"

namespace kelvo {

// Recognises a finger (or the mouse) held still on it for a while, and then follows that finger until it lifts. It
// takes presses that nothing above it takes; until it has recognised one, a scroll view around it may still take the
// press over as a drag, which fails the gesture. Every change after the press is announced through Updated.
class LongPressGesture : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  // Seconds the finger must rest.
  Q_PROPERTY(double minimumDuration MEMBER MinimumDuration)
  // Window pixels the finger may stray before that; by default as far as a drag needs to begin.
  Q_PROPERTY(double tolerance MEMBER Tolerance)

 public:
  enum class State {
    // Pressed and waiting for the time to pass, or not pressed at all.
    Possible,
    // Recognised, with the finger still down.
    Executing,
    // The finger lifted after the gesture was recognised.
    Ended,
    // The finger lifted or strayed too early.
    Failed,
    // Something else took the finger, or the item went away, after the gesture was recognised.
    Cancelled,
  };
  Q_ENUM(State)

  explicit LongPressGesture(QQuickItem* parent = nullptr);

  State GetState() const { return m_state; }
  bool IsExecuting() const { return m_state == State::Executing; }
  // Where the finger is, in the window's space.
  QPointF ScenePoint() const { return m_point; }
  // The fingers that this gesture follows.
  int TouchCount() const { return m_touchCount; }

  double MinimumDuration = 0.5;
  double Tolerance = -1;

 signals:
  void Updated(kelvo::LongPressGesture* gesture);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  // A second press soon after the first is a press like any other; ignored, a touch would no longer reach us.
  void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
  void mouseUngrabEvent() override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;

 private:
  void Recognise();
  void Finish(State state);

  State m_state = State::Possible;
  bool m_pressed = false;
  QPointF m_pressPoint;
  QPointF m_point;
  int m_touchCount = 0;
  Routine m_wait;
};

}  // namespace kelvo
