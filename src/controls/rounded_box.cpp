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
  const QRectF box = boundingRect();
  const double radius = std::clamp(m_radius, 0.0, std::min(box.width(), box.height()) / 2);
  const QPainterPath outside = RoundedPath(box, radius);
  const double border =
      m_borderColor.alpha() > 0 ? std::clamp(m_borderWidth, 0.0, std::min(box.width(), box.height()) / 2) : 0;
  if (border <= 0) {
    painter->fillPath(outside, m_color);
    return;
  }
  const QPainterPath inside = RoundedPath(box.adjusted(border, border, -border, -border), radius - border);
  // An opaque inside is laid over the whole box, so that no pale seam runs where the two soft edges meet.
  painter->fillPath(m_color.alpha() == 255 ? outside : outside.subtracted(inside), m_borderColor);
  painter->fillPath(inside, m_color);
}

}  // namespace kelvo
