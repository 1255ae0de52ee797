#pragma once

#include <QQmlEngine>
#include <QQuickItem>
#include <vector>

#include "platform/callback.h"

namespace kelvo {

// One finger on a PanGesture, in scene coordinates.
struct PanTouch {
  QPointF point;
  QPointF last;
  bool began = false;
  bool moved = false;
};

// Hears one or two fingers (or the mouse) on its area and tells after each change where they are. A press that is let
// go without having moved far is a tap.
class PanGesture : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr double kTapSlop = 8;

  explicit PanGesture(QQuickItem* parent = nullptr);

  // The fingers that are down, after each press and move.
  Callback<const std::vector<PanTouch>&> OnTouches;
  // When the last finger has gone.
  Callback<> OnEnded;

 signals:
  void tapped();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override;
  void touchEvent(QTouchEvent* event) override;
  void touchUngrabEvent() override;

 private:
  void Report(const std::vector<PanTouch>& touches);
  void Finish(bool tap);

  QPointF m_pressedAt;
  QPointF m_lastMouse;
  bool m_travelled = false;
  bool m_active = false;
};

}  // namespace kelvo
