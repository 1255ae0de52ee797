/*
 * Paints a box and its outline as filled paths, and passes on the border's changes as the item's
 * own signal.
 */
#include "controls/rounded_box.h"

#include <QPainter>
#include <algorithm>

namespace kelvo {

RoundedBox::RoundedBox(QQuickItem* parent) : Box(parent) {
  SetColor(Qt::transparent);
  Border()->SetWidth(0);
  Border()->SetColor(Qt::transparent);
  connect(Border(), &BoxBorder::changed, this, &RoundedBox::borderChanged);
}

QPainterPath RoundedBox::RoundedPath(const QRectF& rect, double radius) {
  const double held = std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2);
  QPainterPath path;
  path.addRoundedRect(rect, held, held);
  return path;
}

void RoundedBox::Paint(QPainter* painter, const QRectF& box, double radius, double border, const QColor& color,
                       const QColor& borderColor) {
  // Held here too, because the inner radius is taken from it: a 20 by 10 box of radius 8 gets 5,
  // and a border of 2 leaves 3 inside.
  const double held = std::clamp(radius, 0.0, std::min(box.width(), box.height()) / 2);
  const QPainterPath outside = RoundedPath(box, held);
  border = std::clamp(border, 0.0, std::min(box.width(), box.height()) / 2);
  if (border <= 0) {
    painter->fillPath(outside, color);
    return;
  }
  const QPainterPath inside = RoundedPath(box.adjusted(border, border, -border, -border), held - border);
  // Under a translucent inside the border's colour would show through, so then only the ring is
  // filled.
  painter->fillPath(color.alpha() == 255 ? outside : outside.subtracted(inside), borderColor);
  painter->fillPath(inside, color);
}

}  // namespace kelvo
