#include "controls/component_ext.h"

namespace kelvo {

ComponentExt::ComponentExt(QQuickItem* parent) : QQuickItem(parent) {}

void ComponentExt::ClearDimensionsChangedListeners() {
  disconnect(this, &ComponentExt::DimensionsChanged, nullptr, nullptr);
}

void ComponentExt::DelayAction(double delay, std::function<void()> action) {
  if (!isVisible() || !action) return;
  std::erase_if(m_delayed, [](const Routine& routine) { return !routine.IsRunning(); });
  m_delayed.push_back(FrameLoop::Instance().After(delay, this, std::move(action)));
}

void ComponentExt::OnRectDimensionsChange() { emit DimensionsChanged(this); }

void ComponentExt::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  if (newGeometry.size() != oldGeometry.size()) OnRectDimensionsChange();
}

void ComponentExt::itemChange(ItemChange change, const ItemChangeData& value) {
  if (change == ItemVisibleHasChanged && !value.boolValue) {
    for (Routine& routine : m_delayed) routine.Cancel();
  }
  QQuickItem::itemChange(change, value);
}

}  // namespace kelvo
