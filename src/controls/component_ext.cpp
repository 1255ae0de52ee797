#include "controls/component_ext.h"

namespace kelvo {
namespace {

constexpr int kMostLayoutPasses = 4;

// Inside out, since a layout's size follows from its children's. True when a size changed.
bool PolishTree(QQuickItem* item) {
  const QSizeF before = item->size();
  bool changed = false;
  // Polishing can add children, so each is looked up when its turn comes.
  for (qsizetype index = 0; index < item->childItems().size(); ++index)
    changed |= PolishTree(item->childItems().at(index));
  item->ensurePolished();
  return changed || item->size() != before;
}

}  // namespace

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

void LayOutNow(QQuickItem* item) {
  // A new width changes how a text wraps, and so the layouts around it.
  int passes = 1;
  while (PolishTree(item) && passes < kMostLayoutPasses) ++passes;
}

}  // namespace kelvo
