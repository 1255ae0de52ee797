#include "controls/rounded_box.h"

#include <QPainter>
#include <algorithm>

#include "controls/set_property.h"

namespace kelvo {

RoundedBox::RoundedBox(QQuickItem* parent) : PaintedItem(parent) {
  connect(this, &RoundedBox::lookChanged, this, [this] { update(); });
}

void RoundedBox::SetRadius(double radius) { SetProperty(this, m_radius, radius, &RoundedBox::lookChanged); }

void RoundedBox::SetColor(const QColor& color) { SetProperty(this, m_color, color, &RoundedBox::lookChanged); }

void RoundedBox::SetBorderWidth(double width) { SetProperty(this, m_borderWidth, width, &RoundedBox::lookChanged); }

void RoundedBox::SetBorderColor(const QColor& color) {
  SetProperty(this, m_borderColor, color, &RoundedBox::lookChanged);
}

QPainterPath RoundedBox::RoundedPath(const QRectF& rect, double radius) {
  const double held = std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2);
  QPainterPath path;
  path.addRoundedRect(rect, held, held);
  return path;
}

void RoundedBox::paint(QPainter* painter) {
  Paint(painter, boundingRect(), m_radius, m_borderColor.alpha() > 0 ? m_borderWidth : 0, m_color, m_borderColor);
}

void RoundedBox::Paint(QPainter* painter, const QRectF& box, double radius, double border, const QColor& color,
                       const QColor& borderColor) {
  const double held = std::clamp(radius, 0.0, std::min(box.width(), box.height()) / 2);
  const QPainterPath outside = RoundedPath(box, held);
  border = std::clamp(border, 0.0, std::min(box.width(), box.height()) / 2);
  if (border <= 0) {
    painter->fillPath(outside, color);
    return;
  }
  const QPainterPath inside = RoundedPath(box.adjusted(border, border, -border, -border), held - border);
  // An opaque inside is laid over the whole box, so that no pale seam runs where the two soft edges meet.
  painter->fillPath(color.alpha() == 255 ? outside : outside.subtracted(inside), borderColor);
  painter->fillPath(inside, color);
}

}  // namespace kelvo
