#pragma once

#include <QQmlEngine>

#include "controls/painted_item.h"
#include "controls/theme.h"
#include "platform/frame_loop.h"

namespace kelvo {

// An arc that turns once a second for as long as it is visible.
class Spinner : public PaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QColor color MEMBER m_color)

 public:
  explicit Spinner(QQuickItem* parent = nullptr);

  void paint(QPainter* painter) override;

 private:
  void TurnWhileVisible();

  QColor m_color = Theme::Button_Normal;
  Routine m_turning;
};

}  // namespace kelvo
