#pragma once

#include "controls/canvas_window.h"
#include "support/finger.h"
#include "support/test_device.h"

namespace kelvo {

// An empty window on a test device, for trying controls without the rest of the app.
class Stage {
 public:
  explicit Stage(DeviceKind kind = DeviceKind::Phone);

  // Puts a piece of QML on the canvas. QtQuick, its Layouts and Kelvo.Controls are imported already.
  template <typename Item = QQuickItem>
  Item* Show(const QString& qml) {
    auto* item = Templates::Make<Item>(Compile(qml), window.Canvas());
    finger.LayOut();
    return item;
  }

  // The item of what was shown that has this objectName.
  template <typename Item = QQuickItem>
  Item* Named(const QString& name) {
    return window.Canvas()->findChild<Item*>(name);
  }

  TestDevice device;
  CanvasWindow window;
  Finger finger{device, window};

 private:
  QQmlComponent* Compile(const QString& qml);
};

}  // namespace kelvo
