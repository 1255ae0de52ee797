#include "controls/deferred_part.h"

#include <QFocusEvent>
#include <vector>

#include "controls/component_ext.h"
#include "controls/templates.h"
#include "controls/tq_2d_scroll_rect.h"

namespace kelvo {

DeferredPart::DeferredPart(QQuickItem* parent) : QQuickItem(parent) {
  // Until it is made, the focus stops here on its way through the page, to make it and to go on into it.
  setActiveFocusOnTab(true);
  QAccessible::installActivationObserver(this);
}

DeferredPart::~DeferredPart() { QAccessible::removeActivationObserver(this); }

void DeferredPart::accessibilityActiveChanged(bool active) {
  m_screenReader = active;
  if (active && !m_item) polish();
}

void DeferredPart::Make() {
  if (m_item || !m_content) return;
  // Made as its foot comes into sight from above, it grows or shrinks upwards, so that what is in sight stays put.
  const bool fromAbove = m_view && mapToItem(m_view->Viewport(), QPointF()).y() < 0;
  const double placeHeight = height();
  m_item = Templates::Make(m_content, this);
  m_item->setWidth(width());
  // Its own height, rather than what its layouts have worked out so far, places the parts below it.
  LayOutNow(m_item);
  // Focused, it hands its focus on first.
  if (!hasActiveFocus()) setActiveFocusOnTab(false);
  connect(m_item, &QQuickItem::implicitHeightChanged, this, &DeferredPart::FitItem);
  FitItem();
  if (fromAbove) m_view->ShiftContent({0, placeHeight - implicitHeight()});
  StopWatching();
  emit Made(m_item);
}

void DeferredPart::FitItem() {
  if (!m_item) return;
  m_item->setWidth(width());
  m_item->setHeight(m_item->implicitHeight());
  setImplicitHeight(m_item->implicitHeight());
}

void DeferredPart::componentComplete() {
  QQuickItem::componentComplete();
  Watch();
}

void DeferredPart::itemChange(ItemChange change, const ItemChangeData& value) {
  QQuickItem::itemChange(change, value);
  // Taken out of its window, as when the page around it is being destroyed, it watches nothing: the views above may
  // be half gone.
  if (change == ItemSceneChange && !value.window) return StopWatching();
  if (change == ItemParentHasChanged || change == ItemSceneChange) Watch();
  if (change == ItemVisibleHasChanged && value.boolValue) polish();
}

void DeferredPart::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  if (m_item && newGeometry.width() != oldGeometry.width()) m_item->setWidth(newGeometry.width());
  if (!m_item) polish();
}

void DeferredPart::Watch() {
  if (m_item || !isComponentComplete()) return;
  TQ2DScrollRect* view = nullptr;
  for (QQuickItem* above = parentItem(); above && !view; above = above->parentItem())
    view = qobject_cast<TQ2DScrollRect*>(above);
  if (view != m_view) {
    StopWatching();
    m_view = view;
    if (view) {
      m_watching = {connect(view, &TQ2DScrollRect::ValueChanged, this, [this] { polish(); }),
                    connect(view->Viewport(), &QQuickItem::heightChanged, this, &DeferredPart::KeepPlace)};
    }
  }
  KeepPlace();
  polish();
}

void DeferredPart::StopWatching() {
  for (const QMetaObject::Connection& connection : m_watching) QObject::disconnect(connection);
  m_watching.clear();
  m_view = nullptr;
}

// Every part keeps its place from the start, so that none of them stands where the next one will.
void DeferredPart::KeepPlace() {
  if (!m_item) setImplicitHeight(m_view ? m_view->Viewport()->height() : 0);
}

void DeferredPart::updatePolish() {
  if (!m_item && InSight()) Make();
}

bool DeferredPart::InSight() {
  if (!window()) return false;
  if (!m_view || m_screenReader) return true;
  if (!isVisible()) return false;
  // Where the layouts above will place it this frame, rather than where they placed it in the last one.
  std::vector<QQuickItem*> above;
  for (QQuickItem* item = parentItem(); item && item != m_view; item = item->parentItem()) above.push_back(item);
  for (auto item = above.rbegin(); item != above.rend(); ++item) (*item)->ensurePolished();
  const QQuickItem* viewport = m_view->Viewport();
  const QRectF shown(QPointF(), viewport->size());
  return mapRectToItem(viewport, QRectF(QPointF(), size())).intersects(shown);
}

void DeferredPart::focusInEvent(QFocusEvent* event) {
  QQuickItem::focusInEvent(event);
  // Handing the focus on from within this event, it comes back here once more for another reason; it goes on the way
  // that the key sent it.
  if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
    m_backwards = event->reason() == Qt::BacktabFocusReason;
  Make();
  if (!m_item) return;
  // The first control in it, or going backwards the last.
  QQuickItem* target = nullptr;
  for (QQuickItem* next = nextItemInFocusChain(true); next && next != this && m_item->isAncestorOf(next);
       next = next->nextItemInFocusChain(true)) {
    target = next;
    if (!m_backwards) break;
  }
  if (target) target->forceActiveFocus(m_backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
  if (!hasActiveFocus()) setActiveFocusOnTab(false);
}

}  // namespace kelvo
