/*
 * Turns a press on an item, or on something inside it, into a drag. Press notes where it began,
 * whether the event came directly or through the child filter. TryToBegin then checks distance and
 * direction and grabs the mouse, after which moves arrive at this item and go to OnDrag. Finish
 * ends the drag on release or when the grab is lost. The deferring handler passes each of these
 * steps on to the receivers in its list.
 */
#include "controls/drag_receiver.h"

#include <QGuiApplication>
#include <QLineF>
#include <QStyleHints>
#include <algorithm>

#include "platform/log.h"

namespace kelvo {
namespace {

// The longer axis wins, and a tie counts as vertical.
Qt::Orientation DirectionOf(QPointF movement) {
  return std::abs(movement.x()) > std::abs(movement.y()) ? Qt::Horizontal : Qt::Vertical;
}

}  // namespace

int DragThreshold() { return QGuiApplication::styleHints()->startDragDistance(); }

// Stored in the application's style hints, so whatever else reads Qt's start drag distance follows
// it. The fraction is cut off: 96 dpi gives 9.
void SetDragThresholdFor(double dotsPerInch) {
  const auto threshold = static_cast<int>(dotsPerInch / 10);
  Log::Debug(QString("dpi: %1   threshold: %2").arg(dotsPerInch).arg(threshold));
  QGuiApplication::styleHints()->setStartDragDistance(threshold);
}

DragReceiver::DragReceiver(QQuickItem* parent) : ComponentExt(parent) {
  setAcceptedMouseButtons(Qt::LeftButton);
  setFiltersChildMouseEvents(true);
}

// Gives way only when a receiver further out can follow the direction. If none can, this item
// claims it all the same.
bool DragReceiver::Claims(Qt::Orientation direction) const {
  if (CanScroll(direction)) return true;
  for (const QQuickItem* item = parentItem(); item; item = item->parentItem()) {
    const auto* outer = qobject_cast<const DragReceiver*>(item);
    if (outer && outer->CanScroll(direction)) return false;
  }
  return true;
}

// Mouse events that Qt makes from touches aren't QMouseEvents, only of its base class.
bool DragReceiver::childMouseEventFilter(QQuickItem* child, QEvent* event) {
  switch (event->type()) {
    // Returning false lets the child have the press as well, so a button works normally until a
    // drag begins.
    case QEvent::MouseButtonPress: Press(*static_cast<QSinglePointEvent*>(event)); return false;
    case QEvent::MouseMove: {
      const auto& move = *static_cast<QSinglePointEvent*>(event);
      const auto* grabber = qobject_cast<QQuickItem*>(move.exclusiveGrabber(move.points().first()));
      // The item holding the grab may be another than the child being filtered, so both are asked.
      // Returning true keeps the move from the child.
      return !child->keepMouseGrab() && !(grabber && grabber->keepMouseGrab()) && TryToBegin(move);
    }
    case QEvent::MouseButtonRelease: m_pressPoint.reset(); return false;
    default: return false;
  }
}

void DragReceiver::mousePressEvent(QMouseEvent* event) { Press(*event); }

void DragReceiver::mouseMoveEvent(QMouseEvent* event) {
  if (m_hasDrag) {
    OnDrag(event->scenePosition());
  } else {
    TryToBegin(*event);
  }
}

void DragReceiver::mouseReleaseEvent(QMouseEvent*) { Finish(); }

// Losing the grab can follow a release that already finished the drag; the exchange in Finish
// makes OnEndDrag run once per drag.
void DragReceiver::mouseUngrabEvent() { Finish(); }

void DragReceiver::wheelEvent(QWheelEvent* event) {
  const QPointF notches = QPointF(event->angleDelta()) / QWheelEvent::DefaultDeltasPerStep;
  // An event left unaccepted travels on to the parent item, which is how an outer receiver gets
  // its wheel steps.
  event->setAccepted(Claims(DirectionOf(notches)));
  if (event->isAccepted()) OnScroll(notches);
}

void DragReceiver::Press(const QSinglePointEvent& event) {
  if (event.button() != Qt::LeftButton) return;
  m_pressPoint = event.scenePosition();
  OnInitializePotentialDrag();
}

bool DragReceiver::TryToBegin(const QSinglePointEvent& event) {
  if (!m_pressPoint || !event.buttons().testFlag(Qt::LeftButton)) return false;
  const QPointF point = event.scenePosition();
  // Measured in a straight line from the press: with a threshold of 10, a move by (6, 8) is just
  // enough and counts as vertical. A refusal keeps the press point, so a later move may still
  // begin the drag.
  if (QLineF(*m_pressPoint, point).length() < DragThreshold() || !Claims(DirectionOf(point - *m_pressPoint))) {
    return false;
  }
  m_pressPoint.reset();
  // Takes the grab from the pressed child. The keep flag then stops receivers further out from
  // taking it over in their own filters.
  grabMouse();
  setKeepMouseGrab(true);
  m_hasDrag = true;
  OnBeginDrag(point);
  return true;
}

void DragReceiver::Finish() {
  m_pressPoint.reset();
  setKeepMouseGrab(false);
  if (std::exchange(m_hasDrag, false)) OnEndDrag();
}

// One handler that can follow is enough, yet the calls below go to every handler, whether or not
// it can follow the direction.
bool DeferringDragHandler::CanScroll(Qt::Orientation direction) const {
  return std::ranges::any_of(DragHandlers, [direction](auto* handler) { return handler->CanScroll(direction); });
}

void DeferringDragHandler::OnInitializePotentialDrag() {
  for (DragReceiver* handler : std::as_const(DragHandlers)) handler->OnInitializePotentialDrag();
}

void DeferringDragHandler::OnBeginDrag(QPointF point) {
  for (DragReceiver* handler : std::as_const(DragHandlers)) handler->OnBeginDrag(point);
}

void DeferringDragHandler::OnDrag(QPointF point) {
  for (DragReceiver* handler : std::as_const(DragHandlers)) handler->OnDrag(point);
}

void DeferringDragHandler::OnEndDrag() {
  for (DragReceiver* handler : std::as_const(DragHandlers)) handler->OnEndDrag();
}

void DeferringDragHandler::OnScroll(QPointF notches) {
  for (DragReceiver* handler : std::as_const(DragHandlers)) handler->OnScroll(notches);
}

}  // namespace kelvo
