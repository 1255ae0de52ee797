#pragma once

#include "controls/button.h"

namespace kelvo {

// A button without a look that answers the moment it is pressed. A drag that starts on it scrolls nothing.
class PointerDownButton : public Button {
  Q_OBJECT
  QML_ELEMENT

 public:
  explicit PointerDownButton(QQuickItem* parent = nullptr);

 signals:
  void onDown();

 protected:
  void OnSubmit() override { emit onDown(); }
  void mousePressEvent(QMouseEvent*) override { emit onDown(); }
  void mouseMoveEvent(QMouseEvent*) override {}
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace kelvo
