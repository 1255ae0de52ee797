#include "screens/chores/chore_chart_box_face.h"

#include <QPainter>
#include <cmath>

#include "controls/rounded_box.h"

namespace kelvo {

ChoreChartBoxFace::ChoreChartBoxFace(QQuickItem* parent) : PaintedItem(parent) {
  connect(this, &ChoreChartBoxFace::lookChanged, this, [this] { update(); });
}

std::vector<QRectF> ChoreChartBoxFace::Slots() const {
  std::vector<QRectF> shown;
  if (m_dayWidth <= 0 || m_slot.width() <= 0 || m_slot.height() <= 0) return shown;
  const int days = static_cast<int>(std::ceil(width() / m_dayWidth));
  for (int day = 0; day < days; ++day) shown.push_back(m_slot.translated(day * m_dayWidth, 0));
  return shown;
}

void ChoreChartBoxFace::paint(QPainter* painter) {
  RoundedBox::Paint(painter, boundingRect(), m_radius, m_borderColor.alpha() > 0 ? m_borderWidth : 0, m_color,
                    m_borderColor);
  for (const QRectF& slot : Slots()) painter->fillPath(RoundedBox::RoundedPath(slot, m_slotRadius), m_slotColor);
}

}  // namespace kelvo
