/*
 * Keeps the grab through a drag, and clicks on release only if the pointer is still inside.
 */
#include "controls/pointer_down_button.h"

namespace kelvo {

PointerDownButton::PointerDownButton(QQuickItem* parent) : Button(parent) {
  setKeepMouseGrab(true);
  setKeepTouchGrab(true);
}

void PointerDownButton::mouseReleaseEvent(QMouseEvent* event) {
  if (contains(event->position())) OnClick();
}

}  // namespace kelvo
