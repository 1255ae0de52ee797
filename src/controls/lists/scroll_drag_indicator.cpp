#include "controls/lists/scroll_drag_indicator.h"

#include "controls/tq_tween.h"

namespace kelvo {

ScrollDragIndicator::ScrollDragIndicator(QQuickItem* parent) : ComponentExt(parent) {}

void ScrollDragIndicator::Setup(double height) {
  Fader->setOpacity(0);
  // The list gives each of its rows the height that the row asks for.
  setImplicitHeight(height);
  setHeight(height);
  TQTween::Tween(this, 0, kFadeSeconds).OnUpdate([this](double eased) { Fader->setOpacity(eased); });
}

}  // namespace kelvo
