#include "screens/chores/chore_chart_box_face.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "controls/set_property.h"

namespace kelvo {

ChoreChartBoxFace::ChoreChartBoxFace(QQuickItem* parent) : RoundedBox(parent) {}

void ChoreChartBoxFace::SetSlot(const QRectF& slot) { SetProperty(this, m_slot, slot, &RoundedBox::lookChanged); }

void ChoreChartBoxFace::SetDayWidth(double width) { SetProperty(this, m_dayWidth, width, &RoundedBox::lookChanged); }

void ChoreChartBoxFace::SetSlotRadius(double radius) {
  SetProperty(this, m_slotRadius, radius, &RoundedBox::lookChanged);
}

void ChoreChartBoxFace::SetSlotColor(const QColor& color) {
  SetProperty(this, m_slotColor, color, &RoundedBox::lookChanged);
}

std::vector<QRectF> ChoreChartBoxFace::Slots() const {
  std::vector<QRectF> shown;
  if (m_dayWidth <= 0 || m_slot.width() <= 0 || m_slot.height() <= 0) return shown;
  const int days = static_cast<int>(std::ceil(width() / m_dayWidth));
  for (int day = 0; day < days; ++day) shown.push_back(m_slot.translated(day * m_dayWidth, 0));
  return shown;
}

void ChoreChartBoxFace::paint(QPainter* painter) {
  RoundedBox::paint(painter);
  const double radius = std::clamp(m_slotRadius, 0.0, std::min(m_slot.width(), m_slot.height()) / 2);
  for (const QRectF& slot : Slots()) {
    QPainterPath path;
    path.addRoundedRect(slot, radius, radius);
    painter->fillPath(path, m_slotColor);
  }
}

}  // namespace kelvo
