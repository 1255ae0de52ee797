/*
 * Turns a value from 0 to 1 into the handle's place along the bar, and a dragged handle back into
 * a value. Travel, the length the handle leaves free, is the scale both ways.
 */
#include "controls/scrollbar.h"

#include <algorithm>

#include "controls/set_property.h"
#include "controls/theme.h"

namespace kelvo {

Scrollbar::Scrollbar(QQuickItem* parent) : ComponentExt(parent) {
  setAcceptedMouseButtons(Qt::LeftButton);
  setKeepMouseGrab(true);
}

// The handle is redrawn either way; without `sendCallback` an owner can place it without hearing
// back.
void Scrollbar::Set(double value, bool sendCallback) {
  const bool changed = SetProperty(this, m_value, std::clamp(value, 0.0, 1.0), &Scrollbar::handleChanged);
  if (changed && sendCallback) emit ValueChanged(m_value);
}

void Scrollbar::SetSize(double size) {
  SetProperty(this, m_size, std::clamp(size, 0.0, 1.0), &Scrollbar::handleChanged);
}

void Scrollbar::SetHorizontal(bool horizontal) {
  SetProperty(this, m_horizontal, horizontal, &Scrollbar::handleChanged);
}

double Scrollbar::HandleLength() const {
  const double length = m_horizontal ? width() : height();
  return std::min(length, std::max<double>(length * m_size, Theme::TouchSize));
}

double Scrollbar::Travel() const { return (m_horizontal ? width() : height()) - HandleLength(); }

QRectF Scrollbar::Handle() const {
  if (m_horizontal) return {m_value * Travel(), 0, HandleLength(), height()};
  return {0, (1 - m_value) * Travel(), width(), HandleLength()};
}

void Scrollbar::OnRectDimensionsChange() {
  ComponentExt::OnRectDimensionsChange();
  emit handleChanged();
}

void Scrollbar::mousePressEvent(QMouseEvent* event) {
  // A handle that fills the bar has no travel, and dragging would divide by zero.
  if (Travel() <= 0 || !Handle().contains(event->position())) return event->ignore();
  m_grip = event->position() - Handle().topLeft();
  SetProperty(this, m_pressed, true, &Scrollbar::pressedChanged);
}

void Scrollbar::mouseMoveEvent(QMouseEvent* event) {
  if (Travel() <= 0) return;
  // With a travel of 150, a vertical bar pressed 10 into its handle and dragged to 60 gives a
  // share of 50 / 150, so a value of 2/3.
  const QPointF share = (event->position() - m_grip) / Travel();
  Set(m_horizontal ? share.x() : 1 - share.y());
}

void Scrollbar::mouseUngrabEvent() { SetProperty(this, m_pressed, false, &Scrollbar::pressedChanged); }

}  // namespace kelvo
