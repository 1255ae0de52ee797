/*
 * Turns one press into a series of Updated signals. A press starts a wait; if that runs out first,
 * Recognise moves to Executing and later moves are reported. Lifting, straying too early or losing
 * the grab ends in Finish, which reports one closing state and drops back to Possible.
 */
#include "controls/long_press_gesture.h"

#include <QLineF>
#include <QMouseEvent>

#include "controls/drag_receiver.h"

namespace kelvo {

LongPressGesture::LongPressGesture(QQuickItem* parent) : QQuickItem(parent) { setAcceptedMouseButtons(Qt::LeftButton); }

void LongPressGesture::mousePressEvent(QMouseEvent* event) {
  m_wait.Cancel();
  m_state = State::Possible;
  m_pressed = true;
  m_pressPoint = m_point = event->scenePosition();
  m_touchCount = static_cast<int>(event->pointCount());
  m_wait = FrameLoop::Instance().After(MinimumDuration, this, [this] { Recognise(); });
}

void LongPressGesture::mouseMoveEvent(QMouseEvent* event) {
  if (!m_pressed) return;
  m_point = event->scenePosition();
  m_touchCount = static_cast<int>(event->pointCount());
  if (m_state == State::Executing) {
    emit Updated(this);
    return;
  }
  const double tolerance = Tolerance >= 0 ? Tolerance : DragThreshold();
  // The distance is measured from the press point, not summed along the path: with a tolerance of
  // 10, a move by (6, 8) still passes and (6, 9) fails.
  if (QLineF(m_pressPoint, m_point).length() > tolerance) Finish(State::Failed);
}

void LongPressGesture::mouseReleaseEvent(QMouseEvent* event) {
  if (!m_pressed) return;
  m_point = event->scenePosition();
  Finish(m_state == State::Executing ? State::Ended : State::Failed);
}

void LongPressGesture::mouseUngrabEvent() {
  if (m_pressed) Finish(m_state == State::Executing ? State::Cancelled : State::Failed);
}

void LongPressGesture::itemChange(ItemChange change, const ItemChangeData& value) {
  const bool gone = (change == ItemVisibleHasChanged && !value.boolValue) ||
                    (change == ItemEnabledHasChanged && !value.boolValue) || change == ItemSceneChange;
  if (gone && m_pressed) {
    // Finish clears m_pressed first, so the ungrab below can't report a second ending through
    // mouseUngrabEvent.
    Finish(m_state == State::Executing ? State::Cancelled : State::Failed);
    ungrabMouse();
  }
  QQuickItem::itemChange(change, value);
}

void LongPressGesture::Recognise() {
  if (!m_pressed) return;
  m_state = State::Executing;
  // From now on the finger is ours: the scroll view around must not take it as a drag.
  setKeepMouseGrab(true);
  emit Updated(this);
}

void LongPressGesture::Finish(State state) {
  m_wait.Cancel();
  m_pressed = false;
  setKeepMouseGrab(false);
  m_state = state;
  emit Updated(this);
  // The return to Possible sends no signal, and it is skipped when a handler of Updated has
  // already changed the state.
  if (m_state == state) m_state = State::Possible;
}

}  // namespace kelvo
