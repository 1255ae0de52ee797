/*
 * Decides which control has the keyboard and where it goes next. SelectionInput filters the events
 * of both the window and its content item: presses and Tab are handled at the window, before the
 * items see them, and arrows at the content item, after the controls have passed them up. Tab
 * follows the paint order, while arrows compare rectangles in the scene. Both skip controls that
 * can't be reached, and a held arrow repeats through a routine of its own.
 */
#include "controls/selection.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <limits>
#include <optional>

#include "controls/input_blocker.h"
#include "controls/ui_set_extensions.h"

namespace kelvo {
namespace {

using Selection::Direction;

constexpr double kRepeatDelay = 0.5;
constexpr double kRepeatInterval = 0.1;

QQuickItem* SelectableAtOrAbove(QQuickItem* item) {
  while (item && !item->activeFocusOnTab()) item = item->parentItem();
  return item;
}

// What is merely scrolled out of sight can be reached; a bar that has slid off the screen can't.
bool IsReachable(const QQuickItem* control) {
  // `frame` is what has to be on the screen. While it isn't, the next clipping item above takes
  // its place, so a control scrolled out of a list is judged by the list. A clipping item directly
  // under the content item excuses nothing.
  const QQuickItem* frame = control;
  for (const QQuickItem* item = control; item; item = item->parentItem()) {
    const bool fillsWindow = item->parentItem() == item->window()->contentItem();
    if (item->clip() && !fillsWindow && !UISetExtensions::IsInCanvasBounds(frame)) frame = item;
  }
  return UISetExtensions::IsInCanvasBounds(frame) && Selection::TakesKeys(control);
}

void CollectSelectables(QQuickItem* item, std::vector<QQuickItem*>& found) {
  if (item->activeFocusOnTab()) found.push_back(item);
  for (QQuickItem* child : PaintOrder(item)) CollectSelectables(child, found);
}

// The control's rectangle in the scene, turned so that `direction` points down.
QRectF Facing(const QQuickItem* control, Direction direction) {
  // Swapping x and y turns Right into Down, and the mirroring below turns Up into Down. For Up, a
  // control from 100 to 130 gets the top -130 and one from 60 to 90 gets -90, so the upper one
  // lies ahead.
  QRectF rect = control->mapRectToScene(control->boundingRect());
  if (direction == Direction::Left || direction == Direction::Right) {
    rect = {rect.y(), rect.x(), rect.height(), rect.width()};
  }
  if (direction == Direction::Left || direction == Direction::Up) rect.moveTop(-rect.bottom());
  return rect;
}

std::optional<Direction> DirectionOf(const QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left: return Direction::Left;
    case Qt::Key_Right: return Direction::Right;
    case Qt::Key_Up: return Direction::Up;
    case Qt::Key_Down: return Direction::Down;
    default: return std::nullopt;
  }
}

}  // namespace

// The focus may lie on an item inside a control, so the nearest tab stop at or above it counts as
// selected.
QQuickItem* Selection::Current(const QQuickWindow* window) {
  return window ? SelectableAtOrAbove(window->activeFocusItem()) : nullptr;
}

void Selection::Clear(const QQuickWindow* window) {
  if (QQuickItem* selected = Current(window)) selected->setFocus(false);
}

bool Selection::TakesKeys(const QQuickItem* control) {
  return control->isVisible() && control->isEnabled() && !InputBlocker::Covers(control);
}

QQuickItem* Selection::Neighbour(const QQuickItem* control, Direction direction) {
  if (!control->window()) return nullptr;
  std::vector<QQuickItem*> candidates;
  CollectSelectables(control->window()->contentItem(), candidates);

  const bool withinRow = direction == Direction::Left || direction == Direction::Right;
  const QRectF from = Facing(control, direction);
  QQuickItem* nearest = nullptr;
  double shortest = std::numeric_limits<double>::infinity();
  for (QQuickItem* candidate : candidates) {
    const QRectF to = Facing(candidate, direction);
    // Measured between the tops, so that an open section leads into its own content.
    const double ahead = to.top() - from.top();
    // The sideways gap between the two, negative where they overlap. An overlap of less than 1
    // still counts as beside.
    const double aside = std::max(to.left() - from.right(), from.left() - to.right());
    const bool isBeside = aside > -1;
    // The control itself is 0 ahead and drops out here. Left and right also need a candidate that
    // overlaps the row and has its centre past the control's far edge.
    if (ahead < 1 || (withinRow && (isBeside || to.center().y() < from.bottom()))) continue;
    if (isBeside && to.center().y() < from.bottom()) continue;
    // A candidate off to the side pays for its gap and the control's height. Going down from a
    // control 40 high, one 50 ahead with a gap of 20 costs 110 and loses to one straight below at
    // 100.
    const double distance = ahead + (isBeside ? aside + from.height() : 0);
    if (distance < shortest && IsReachable(candidate)) {
      shortest = distance;
      nearest = candidate;
    }
  }
  return nearest;
}

SelectionInput::SelectionInput(QQuickWindow& window) : m_window(window) {
  window.installEventFilter(this);
  // Keys that no control wanted end up at the content item.
  window.contentItem()->installEventFilter(this);
}

bool SelectionInput::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  const bool atWindow = watched == &m_window;
  if (atWindow && (type == QEvent::MouseButtonPress || type == QEvent::TouchBegin)) {
    OnPress(static_cast<QPointerEvent*>(event)->point(0).scenePosition());
  }
  // The key's release may go to another window, and the repeat would then run on.
  if (atWindow && type == QEvent::FocusOut) m_repeat.Cancel();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;

  const auto* key = static_cast<QKeyEvent*>(event);
  const std::optional<Direction> direction = DirectionOf(key);
  if (type == QEvent::KeyRelease) {
    // A held key can send releases marked as auto-repeat, which must not end the repeat. A real
    // release of any arrow ends it.
    if (direction && !key->isAutoRepeat()) m_repeat.Cancel();
    return false;
  }
  if (atWindow && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
    OnTab(key->key() == Qt::Key_Tab && !key->modifiers().testFlag(Qt::ShiftModifier));
    return true;
  }
  if (!atWindow && direction && !key->isAutoRepeat()) Move(*direction, kRepeatDelay);
  return false;
}

void SelectionInput::OnPress(QPointF scenePoint) {
  const std::vector<QQuickItem*> hits = UISetExtensions::HitsAt(m_window.contentItem(), scenePoint);
  if (!hits.empty() && SelectableAtOrAbove(hits.front()) != Selection::Current(&m_window)) Selection::Clear(&m_window);
}

void SelectionInput::OnTab(bool forward) {
  std::vector<QQuickItem*> stops;
  CollectSelectables(m_window.contentItem(), stops);
  if (!forward) std::ranges::reverse(stops);
  const auto current = std::ranges::find(stops, Selection::Current(&m_window));
  // Puts the current stop last: with B selected, A B C D becomes C D A B, so the search wraps
  // round. With nothing selected it starts at the first stop, or at the last when going backwards.
  if (current != stops.end()) std::rotate(stops.begin(), current + 1, stops.end());
  const auto next = std::ranges::find_if(stops, IsReachable);
  if (next != stops.end()) (*next)->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

// Runs for the key press and again for each repeat, starting from whatever is selected by then.
// Returning early schedules nothing more, so the repeat ends at the last control that way.
void SelectionInput::Move(Direction direction, double repeatAfter) {
  m_repeat.Cancel();
  const QQuickItem* selected = Selection::Current(&m_window);
  if (!selected || !Selection::TakesKeys(selected)) return;
  QQuickItem* next = Selection::Neighbour(selected, direction);
  if (!next) return;
  next->forceActiveFocus(Qt::TabFocusReason);
  m_repeat = FrameLoop::Instance().After(repeatAfter, this, [this, direction] { Move(direction, kRepeatInterval); });
}

}  // namespace kelvo
