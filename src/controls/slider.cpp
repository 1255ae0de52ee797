/*
 * Turns presses, drags and arrow keys into a number: each works out a raw value, and Set alone
 * rounds, limits and stores it.
 */
#include "controls/slider.h"

#include <algorithm>
#include <cmath>

#include "controls/selection.h"
#include "controls/set_property.h"

namespace kelvo {
namespace {

constexpr int kKeySteps = 10;

}  // namespace

Slider::Slider(QQuickItem* parent) : Button(parent) {
  setKeepMouseGrab(true);
  setKeepTouchGrab(true);
}

void Slider::Set(double value, bool sendCallback) {
  // A template may give the value before the range.
  if (isComponentComplete()) value = std::clamp(m_wholeNumbers ? std::round(value) : value, m_minValue, m_maxValue);
  if (SetProperty(this, m_value, value, &Slider::knobMoved) && sendCallback) emit onValueChanged(value);
}

void Slider::componentComplete() {
  Button::componentComplete();
  // A value stored before completion was kept as given, so it is rounded and limited now, without
  // onValueChanged.
  Set(m_value, false);
}

void Slider::mousePressEvent(QMouseEvent* event) {
  Button::mousePressEvent(event);
  mouseMoveEvent(event);
}

void Slider::mouseMoveEvent(QMouseEvent* event) {
  if (Track->width() <= 0) return;
  // On a track 200 wide with a range of 0 to 1, x = 50 gives 0.25; x = -20 gives -0.1, which Set
  // brings back to 0.
  SetValue(std::lerp(m_minValue, m_maxValue, mapToItem(Track, event->position()).x() / Track->width()));
}

void Slider::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if ((key != Qt::Key_Left && key != Qt::Key_Right) || !Selection::TakesKeys(this)) return event->ignore();
  const double step = m_wholeNumbers ? 1 : (m_maxValue - m_minValue) / kKeySteps;
  SetValue(m_value + (key == Qt::Key_Left ? -step : step));
}

}  // namespace kelvo
