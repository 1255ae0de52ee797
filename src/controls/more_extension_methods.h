#pragma once

#include <QPointF>
#include <QRectF>

class QQuickItem;

namespace kelvo {

// Reads and writes an item's rectangle the way the app's layout rules are written: in the parent's units, from the
// parent's lower-left corner, with y growing upwards. Qt's own y grows downwards; this is the one place that turns
// one into the other. An item without a parent gives its own local rectangle and can't be placed.
namespace MoreExtensionMethods {

// x and y are the lower-left corner.
QRectF GetRect(const QQuickItem* r);
// Places the lower-left corner, then sizes the item about that corner.
void SetRect(QQuickItem* r, const QRectF& rect);
// The same in the window's device pixels, from the window's lower-left corner.
QRectF GetRTScreenRect(const QQuickItem* r);
void SetScreenRect(QQuickItem* r, const QRectF& rect);
double GetWidth(const QQuickItem* r);
double GetHeight(const QQuickItem* r);
QPointF GetCenterPos(const QQuickItem* r);
void SetCenterPosition(QQuickItem* r, double x, double y);
// Where `descendant` lies in `parent`, in parent's units and from its lower-left corner.
QRectF GetDecendantRect(const QQuickItem* parent, const QQuickItem* descendant);
// Where `parent` lies in `descendant`'s units, from the descendant's lower-left corner.
QRectF GetParentRect(const QQuickItem* descendant, const QQuickItem* parent);

}  // namespace MoreExtensionMethods

// Sums on plain rectangles.
namespace RectTools {

// 0 for rectangles that overlap; the gap along one axis when they overlap on the other; else the distance between
// their nearest corners.
double Distance(const QRectF& a, const QRectF& b);
// The smallest rectangle that holds both.
QRectF CombineWith(const QRectF& a, const QRectF& b);

}  // namespace RectTools
}  // namespace kelvo
