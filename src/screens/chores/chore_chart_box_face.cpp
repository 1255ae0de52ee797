/*
 * Repeats the first day's slot across the width of the box and hands the copies to the rounded box
 * as inlays, with a redraw whenever a slot property changes.
 */
#include "screens/chores/chore_chart_box_face.h"

#include <cmath>

namespace kelvo {

ChoreChartBoxFace::ChoreChartBoxFace(QQuickItem* parent) : RoundedBox(parent) {
  connect(this, &ChoreChartBoxFace::slotsChanged, this, &QQuickItem::update);
}

std::vector<QRectF> ChoreChartBoxFace::Slots() const {
  std::vector<QRectF> shown;
  if (m_dayWidth <= 0 || m_slot.width() <= 0 || m_slot.height() <= 0) return shown;
  // A part of a day counts as a whole one: 250 wide at 100 a day gives three slots.
  const int days = static_cast<int>(std::ceil(width() / m_dayWidth));
  for (int day = 0; day < days; ++day) shown.push_back(m_slot.translated(day * m_dayWidth, 0));
  return shown;
}

std::vector<Box::Inlay> ChoreChartBoxFace::Inlays() const {
  std::vector<Inlay> inlays;
  if (m_slotColor.alpha() == 0) return inlays;
  for (const QRectF& slot : Slots()) inlays.push_back({slot, {m_slotColor, Theme::Clear, m_slotRadius, 0}});
  return inlays;
}

}  // namespace kelvo
