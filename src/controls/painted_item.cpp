/*
 * Keeps a painted item's texture at the item's size times the canvas scale, fitting it again when
 * either changes.
 */
#include "controls/painted_item.h"

#include "controls/canvas_utility.h"

namespace kelvo {

PaintedItem::PaintedItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
  connect(&CanvasUtility::Instance(), &QQuickItem::scaleChanged, this, &PaintedItem::FitTexture);
}

void PaintedItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
  if (newGeometry.size() != oldGeometry.size()) FitTexture();
}

// Qt multiplies the texture's size by the window's pixel ratio itself.
void PaintedItem::FitTexture() {
  if (!CanvasUtility::HasInstance()) return;
  // At scale 1.5 a 100 by 40 item gets 150 by 60; an empty one gets 1 by 1.
  setTextureSize((size() * CanvasUtility::Instance().scale()).toSize().expandedTo({1, 1}));
  update();
}

}  // namespace kelvo
