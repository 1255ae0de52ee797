/*
 * Stops pointer input by accepting it, and works out whether a blocker lies over a given item.
 * Covers climbs from the item through its ancestors and at each level searches, with BlocksAt,
 * what PaintOrder puts after it.
 */
#include "controls/input_blocker.h"

#include <algorithm>

namespace kelvo {
namespace {

constexpr double kAboveEverything = 1e6;

// Children are searched even when the point is outside the item, because without clipping they may
// stick out of it. A disabled item rules out its whole subtree.
bool BlocksAt(const QQuickItem* item, QPointF scenePoint) {
  const bool inside = item->contains(item->mapFromScene(scenePoint));
  if (!item->isEnabled() || (item->clip() && !inside)) return false;
  if (inside && qobject_cast<const InputBlocker*>(item)) return true;
  return std::ranges::any_of(PaintOrder(item), [&](const QQuickItem* child) { return BlocksAt(child, scenePoint); });
}

}  // namespace

InputBlocker::InputBlocker(QQuickItem* parent) : QQuickItem(parent) { setAcceptedMouseButtons(Qt::AllButtons); }

InputBlocker* InputBlocker::Over(QQuickItem* item) {
  auto* blocker = new InputBlocker(item);
  blocker->setZ(kAboveEverything);
  const auto fit = [item, blocker] { blocker->setSize(item->size()); };
  connect(item, &QQuickItem::widthChanged, blocker, fit);
  connect(item, &QQuickItem::heightChanged, blocker, fit);
  // The signals tell only of later changes, so the present size is taken here.
  fit();
  return blocker;
}

// A blocker inside `item` doesn't count: one made by Over covers the item's other children, not
// the item itself.
bool InputBlocker::Covers(const QQuickItem* item) {
  QPointF point = item->mapToScene(item->boundingRect().center());
  for (; item->parentItem(); item = item->parentItem()) {
    const QQuickItem* parent = item->parentItem();
    // What is scrolled out of sight is covered by whatever covers its scroll view.
    if (parent->clip() && !parent->contains(parent->mapFromScene(point))) {
      point = parent->mapToScene(parent->boundingRect().center());
    }
    const QList<QQuickItem*> siblings = PaintOrder(parent);
    const auto self = std::ranges::find(siblings, item);
    // An invisible item isn't in the paint order; the search goes on with its parent.
    if (self == siblings.end()) continue;
    if (std::any_of(self + 1, siblings.end(), [&](const QQuickItem* above) { return BlocksAt(above, point); })) {
      return true;
    }
  }
  return false;
}

// Accepting the press makes Qt send the release here too.
void InputBlocker::mousePressEvent(QMouseEvent* event) { event->accept(); }

void InputBlocker::mouseReleaseEvent(QMouseEvent* event) {
  if (contains(event->position())) emit Tapped();
}

void InputBlocker::wheelEvent(QWheelEvent* event) { event->accept(); }

QList<QQuickItem*> PaintOrder(const QQuickItem* item) {
  QList<QQuickItem*> children = item->childItems();
  children.removeIf([](const QQuickItem* child) { return !child->isVisible(); });
  // Stable, so equal z keeps child order: A, B, C with z 0, 1, 0 become A, C, B.
  std::stable_sort(children.begin(), children.end(), [](auto* a, auto* b) { return a->z() < b->z(); });
  return children;
}

}  // namespace kelvo
