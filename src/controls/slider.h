#pragma once

#include "controls/button.h"

namespace kelvo {

// Picks a number by dragging a knob, tapping the track or the arrow keys. Its text is its accessible name. A change
// from code is announced just as a drag is; Set(value, false) fills it in silence.
class Slider : public Button {
  Q_OBJECT
  QML_NAMED_ELEMENT(SliderBase)
  // The stretch along which the middle of the knob moves.
  Q_PROPERTY(QQuickItem* track MEMBER Track REQUIRED)
  Q_PROPERTY(double minValue MEMBER m_minValue NOTIFY rangeChanged)
  Q_PROPERTY(double maxValue MEMBER m_maxValue NOTIFY rangeChanged)
  Q_PROPERTY(bool wholeNumbers MEMBER m_wholeNumbers NOTIFY rangeChanged)
  Q_PROPERTY(double value READ Value WRITE SetValue NOTIFY knobMoved)

 public:
  explicit Slider(QQuickItem* parent = nullptr);

  double Value() const { return m_value; }
  void SetValue(double value) { Set(value, true); }
  void Set(double value, bool sendCallback);

  QQuickItem* Track = nullptr;

 signals:
  void onValueChanged(double value);
  void knobMoved();
  void rangeChanged();

 protected:
  void componentComplete() override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  double m_minValue = 0;
  double m_maxValue = 1;
  bool m_wholeNumbers = false;
  double m_value = 0;
};

}  // namespace kelvo
