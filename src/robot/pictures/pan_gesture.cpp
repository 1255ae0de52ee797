/*
 * Turns mouse and touch events into one stream of finger positions, followed by an end and perhaps
 * a tap. A press resets the state, Report passes positions on and remembers whether the press has
 * become a drag, and Finish closes the gesture once, whichever event ends it first.
 */
#include "robot/pictures/pan_gesture.h"

#include <QLineF>

namespace kelvo {

PanGesture::PanGesture(QQuickItem* parent) : QQuickItem(parent) {
  setAcceptedMouseButtons(Qt::LeftButton);
  setAcceptTouchEvents(true);
}

void PanGesture::Report(const std::vector<PanTouch>& touches) {
  if (touches.empty()) return;
  // Once set, this holds until the next press, so a finger that goes out and comes back makes no
  // tap. A move from (0, 0) to (6, 8) is 10 long, above the slop of 8.
  if (touches.size() > 1 || QLineF(m_pressedAt, touches.front().point).length() > kTapSlop) m_travelled = true;
  if (OnTouches) OnTouches(touches);
}

void PanGesture::Finish(bool tap) {
  if (!m_active) return;
  // Cleared before the callbacks, so that an ungrab after the release finds nothing left to end.
  m_active = false;
  const bool wasTap = tap && !m_travelled;
  if (OnEnded) OnEnded();
  if (wasTap) emit tapped();
}

void PanGesture::mousePressEvent(QMouseEvent* event) {
  m_active = true;
  m_travelled = false;
  m_pressedAt = m_lastMouse = event->scenePosition();
  event->accept();
  Report({{m_lastMouse, m_lastMouse, true, false}});
}

void PanGesture::mouseMoveEvent(QMouseEvent* event) {
  const QPointF last = std::exchange(m_lastMouse, event->scenePosition());
  Report({{m_lastMouse, last, false, m_lastMouse != last}});
}

void PanGesture::mouseReleaseEvent(QMouseEvent*) { Finish(true); }

void PanGesture::mouseUngrabEvent() { Finish(false); }

void PanGesture::touchEvent(QTouchEvent* event) {
  event->accept();
  std::vector<PanTouch> touches;
  bool anyDown = false;
  for (const QEventPoint& point : event->points()) {
    if (point.state() == QEventPoint::Released) continue;
    anyDown = true;
    const bool began = point.state() == QEventPoint::Pressed;
    touches.push_back({point.scenePosition(), began ? point.scenePosition() : point.sceneLastPosition(), began,
                       point.state() == QEventPoint::Updated && point.scenePosition() != point.sceneLastPosition()});
  }
  if (event->type() == QEvent::TouchBegin) {
    m_active = true;
    m_travelled = false;
    m_pressedAt = touches.empty() ? QPointF() : touches.front().point;
  }
  if (event->type() == QEvent::TouchCancel) return Finish(false);
  if (anyDown) Report(touches);
  if (event->type() == QEvent::TouchEnd || !anyDown) Finish(true);
}

void PanGesture::touchUngrabEvent() { Finish(false); }

}  // namespace kelvo
