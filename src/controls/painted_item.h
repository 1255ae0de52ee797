#pragma once

#include <QQuickPaintedItem>

namespace kelvo {

// The base of items that paint with QPainter. They paint in layout units, into only as many pixels as they cover.
class PaintedItem : public QQuickPaintedItem {
  Q_OBJECT

 public:
  explicit PaintedItem(QQuickItem* parent = nullptr);

 protected:
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  void FitTexture();
};

}  // namespace kelvo
