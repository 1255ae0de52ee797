#pragma once

#include "controls/component_ext.h"

namespace kelvo {

// Shows where a scroll view stands, and moves it when its handle is dragged. A press beside the handle falls through.
class Scrollbar : public ComponentExt {
  Q_OBJECT
  QML_NAMED_ELEMENT(ScrollbarBase)
  Q_PROPERTY(bool horizontal MEMBER m_horizontal NOTIFY handleChanged)
  Q_PROPERTY(QRectF handle READ Handle NOTIFY handleChanged)
  Q_PROPERTY(bool pressed MEMBER m_pressed NOTIFY pressedChanged)

 public:
  explicit Scrollbar(QQuickItem* parent = nullptr);

  // 0 at the left or bottom end, 1 at the right or top end.
  double Value() const { return m_value; }
  void Set(double value, bool sendCallback = true);
  // The share of the content that is in view.
  double Size() const { return m_size; }
  void SetSize(double size);
  void SetHorizontal(bool horizontal);
  QRectF Handle() const;

 signals:
  void ValueChanged(double value);
  void handleChanged();
  void pressedChanged();

 protected:
  void OnRectDimensionsChange() override;

  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override;

 private:
  double HandleLength() const;
  double Travel() const;

  double m_value = 0;
  double m_size = 1;
  QPointF m_grip;
  bool m_horizontal = false;
  bool m_pressed = false;
};

}  // namespace kelvo
