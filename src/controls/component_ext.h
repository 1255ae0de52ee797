#pragma once

#include <QQmlEngine>
#include <QQuickItem>
#include <functional>
#include <vector>

#include "platform/frame_loop.h"

namespace kelvo {

// The base of the app's own items. An item is "active" while it is visible.
class ComponentExt : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT

 public:
  explicit ComponentExt(QQuickItem* parent = nullptr);

  // In the parent's space.
  QRectF LayoutRect() const { return {position(), size()}; }
  QPointF Center() const { return LayoutRect().center(); }
  virtual double Height() const { return height(); }
  virtual double Width() const { return width(); }

  void ClearDimensionsChangedListeners();
  // Runs `action` after `delay` seconds, unless the item is hidden now or at any time before then.
  void DelayAction(double delay, std::function<void()> action);

 signals:
  void DimensionsChanged(kelvo::ComponentExt* component);

 protected:
  // An override calls this version first.
  virtual void OnRectDimensionsChange();

  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;

 private:
  std::vector<Routine> m_delayed;
};

// Lays out `item` and everything in it now rather than before the next drawing, so that sizes can be read.
void LayOutNow(QQuickItem* item);

}  // namespace kelvo
