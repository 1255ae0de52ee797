/*
 * Stretches an item over the whole canvas once it is complete, when its parent changes and when
 * the screen manager reports a new layout.
 */
#include "screens/framework/screen_filling_panel.h"

#include "controls/canvas_utility.h"
#include "screens/framework/screen_manager.h"

namespace kelvo {

void ScreenFillingPanel::componentComplete() {
  ComponentExt::componentComplete();
  if (!ScreenManager::HasInstance()) return;
  connect(&ScreenManager::Instance(), &ScreenManager::SizeOrientationChangeEvent, this, &ScreenFillingPanel::ApplySize);
  ApplySize();
}

// Screens are made before they are put on a stack.
void ScreenFillingPanel::itemChange(ItemChange change, const ItemChangeData& value) {
  ComponentExt::itemChange(change, value);
  if (change == ItemParentHasChanged && isComponentComplete()) ApplySize();
}

void ScreenFillingPanel::ApplySize() {
  if (!parentItem() || !CanvasUtility::HasInstance()) return;
  const CanvasUtility& canvas = CanvasUtility::Instance();
  // The result is in the parent's coordinates, so it can start below zero: in an unscaled parent
  // 40 below the canvas top, y becomes -40.
  const QRectF whole = parentItem()->mapRectFromItem(&canvas, QRectF(QPointF(), canvas.size()));
  setPosition(whole.topLeft());
  setSize(whole.size());
}

}  // namespace kelvo
