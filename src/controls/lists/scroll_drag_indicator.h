#pragma once

#include "controls/component_ext.h"

namespace kelvo {

// The gap that opens among the rows of a list where a dragged row would land. It is as tall as the row and fades in.
class ScrollDragIndicator : public ComponentExt {
  Q_OBJECT
  QML_NAMED_ELEMENT(ScrollDragIndicatorBase)
  // What fades in: the gap's look.
  Q_PROPERTY(QQuickItem* fader MEMBER Fader REQUIRED)

 public:
  static constexpr double kFadeSeconds = 0.3;

  explicit ScrollDragIndicator(QQuickItem* parent = nullptr);

  void Setup(double height);

  QQuickItem* Fader = nullptr;
};

}  // namespace kelvo
