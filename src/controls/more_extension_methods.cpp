/*
 * Converts item rectangles between Qt's downward y and an upward one, with Flipped as the shared
 * step. Readers bring the rectangle into the target space and then flip it with that space's
 * height; writers undo those steps in reverse order. The screen functions also scale by the
 * window's pixel ratio.
 */
#include "controls/more_extension_methods.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <cmath>

namespace kelvo {
namespace MoreExtensionMethods {
namespace {

// A rectangle with y down in a space of this height, as one with y up, or back: the same sum both ways.
QRectF Flipped(const QRectF& rect, double spaceHeight) {
  // In a space 100 high, y 10 with height 30 becomes 60, and 60 becomes 10 again.
  return {rect.x(), spaceHeight - rect.y() - rect.height(), rect.width(), rect.height()};
}

QRectF InParent(const QQuickItem* r) { return {r->position(), r->size()}; }

// Applies the transforms up to the scene, so a rotated item gives its bounding box; InParent
// leaves out the item's own scale and rotation.
QRectF InWindow(const QQuickItem* r) { return r->mapRectToScene(QRectF(QPointF(), r->size())); }

double WindowHeight(const QQuickItem* r) { return r->window() ? r->window()->height() : 0; }

double PixelRatio(const QQuickItem* r) { return r->window() ? r->window()->effectiveDevicePixelRatio() : 1; }

QRectF Scaled(const QRectF& rect, double factor) {
  return {rect.x() * factor, rect.y() * factor, rect.width() * factor, rect.height() * factor};
}

}  // namespace

QRectF GetRect(const QQuickItem* r) {
  const QQuickItem* parent = r->parentItem();
  return parent ? Flipped(InParent(r), parent->height()) : QRectF(QPointF(), r->size());
}

void SetRect(QQuickItem* r, const QRectF& rect) {
  const QQuickItem* parent = r->parentItem();
  if (!parent) return;
  // The parent's height is used up here: if it changes later, the item keeps its distance from the
  // top and GetRect gives another y.
  const QRectF placed = Flipped(rect, parent->height());
  r->setPosition(placed.topLeft());
  r->setSize(placed.size());
}

QRectF GetRTScreenRect(const QQuickItem* r) {
  if (!r->parentItem()) return QRectF(QPointF(), r->size());
  return Scaled(Flipped(InWindow(r), WindowHeight(r)), PixelRatio(r));
}

void SetScreenRect(QQuickItem* r, const QRectF& rect) {
  QQuickItem* parent = r->parentItem();
  if (!parent) return;
  // Scaling comes first because the window's height is not in device pixels: at ratio 2 in a
  // window 300 high, y 100 with height 40 becomes 50 and 20, then 230.
  const QRectF inScene = Flipped(Scaled(rect, 1 / PixelRatio(r)), WindowHeight(r));
  const QRectF inParent = parent->mapRectFromScene(inScene);
  r->setPosition(inParent.topLeft());
  r->setSize(inParent.size());
}

double GetWidth(const QQuickItem* r) { return r->width(); }

double GetHeight(const QQuickItem* r) { return r->height(); }

QPointF GetCenterPos(const QQuickItem* r) { return GetRect(r).center(); }

void SetCenterPosition(QQuickItem* r, double x, double y) {
  const QRectF rect = GetRect(r);
  SetRect(r, QRectF(x - rect.width() / 2, y - rect.height() / 2, rect.width(), rect.height()));
}

QRectF GetDecendantRect(const QQuickItem* parent, const QQuickItem* descendant) {
  const QRectF inParent = descendant->mapRectToItem(parent, QRectF(QPointF(), descendant->size()));
  return Flipped(inParent, parent->height());
}

QRectF GetParentRect(const QQuickItem* descendant, const QQuickItem* parent) {
  const QRectF inDescendant = parent->mapRectToItem(descendant, QRectF(QPointF(), parent->size()));
  return Flipped(inDescendant, descendant->height());
}

}  // namespace MoreExtensionMethods

namespace RectTools {

double Distance(const QRectF& a, const QRectF& b) {
  // At most one difference is positive, and overlap leaves 0: a right edge at 10 and a left edge
  // at 14 give 4, and with a dy of 3 the distance is 5.
  const double dx = std::max({0.0, b.left() - a.right(), a.left() - b.right()});
  const double dy = std::max({0.0, b.top() - a.bottom(), a.top() - b.bottom()});
  return std::hypot(dx, dy);
}

// A rectangle whose width and height are both 0 is left out by united, wherever it lies.
QRectF CombineWith(const QRectF& a, const QRectF& b) { return a.united(b); }

}  // namespace RectTools
}  // namespace kelvo
