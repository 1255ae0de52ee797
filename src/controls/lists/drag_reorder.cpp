#include "controls/lists/drag_reorder.h"

#include <QQuickItem>
#include <algorithm>
#include <cmath>

#include "controls/lists/scroll_drag_indicator.h"
#include "controls/lists/scroll_list.h"
#include "controls/long_press_gesture.h"
#include "controls/scene_object_ext.h"
#include "controls/templates.h"
#include "controls/tq_tween.h"
#include "platform/clock.h"

namespace kelvo {
namespace {

// Moves `item` under `parent`, where it stays where it was on the screen.
void Reparent(QQuickItem& item, QQuickItem& parent) {
  const QPointF place = item.mapToScene({0, 0});
  item.setParentItem(&parent);
  item.setPosition(parent.mapFromScene(place));
}

void Discard(QQuickItem* item) {
  if (!item) return;
  item->setVisible(false);
  item->setParentItem(nullptr);
  if (FrameLoop::HasInstance()) {
    FrameLoop::Instance().DestroyLater(item);
  } else {
    delete item;
  }
}

}  // namespace

DragReorder::DragReorder(ScrollList& list, QQuickItem& layer, QQmlComponent* gapTemplate, Moved moved, Ask ask)
    : m_list(&list), m_layer(&layer), m_gapTemplate(gapTemplate), m_moved(std::move(moved)), m_ask(std::move(ask)) {
  connect(&list, &ScrollList::SetupDataDoneEvent, this, &DragReorder::AttachRows);
  AttachRows();
}

// A screen that goes while a row is lifted leaves the list whole.
DragReorder::~DragReorder() {
  if (m_dragItem) Abandon();
}

bool DragReorder::IsDragging() const { return m_dragItem; }

BaseScrollItem* DragReorder::DraggedRow() const { return m_dragItem; }

ScrollDragIndicator* DragReorder::Gap() const { return m_dragIndicator; }

void DragReorder::AttachRows() {
  if (!m_list) return;
  // Refilled while a row was lifted, the list has a view for every record already: the lifted one is one too many.
  if (m_dragItem) {
    QPointer<BaseScrollItem> lifted = m_dragItem;
    m_dragParent = nullptr;
    Abandon();
    Discard(lifted);
  }
  for (BaseScrollItem* view : m_list->Items()) {
    auto* gesture = SceneObjectExt::GetInterfaceInChildren<LongPressGesture>(view);
    if (!gesture) continue;
    gesture->disconnect(this);
    gesture->setEnabled(true);
    connect(gesture, &LongPressGesture::Updated, this, [this, row = QPointer(view)](LongPressGesture* updated) {
      if (row) OnLongPressedItem(*row, *updated);
    });
  }
}

void DragReorder::OnLongPressedItem(BaseScrollItem& row, LongPressGesture& gesture) {
  if (!gesture.IsExecuting()) {
    // However the finger went, a lifted row must come down; the number of fingers doesn't matter here.
    if (m_dragIndicator && m_gesture == &gesture && !m_returning) Drop();
    return;
  }
  if (gesture.TouchCount() != 1 || m_returning) return;
  if (!m_dragItem) {
    Lift(row, gesture);
  } else if (m_gesture == &gesture) {
    Move(gesture.ScenePoint(), false);
  }
}

void DragReorder::Lift(BaseScrollItem& row, LongPressGesture& gesture) {
  if (!m_list || !m_layer || !m_gapTemplate) return;
  m_list->SetScrollEnabled(false);
  m_dragItem = &row;
  m_gesture = &gesture;
  m_scrollHeight = m_list->height();

  const std::vector<BaseScrollItem*> rows = m_list->Items();
  m_dragStartIndex = m_dragIndicatorIndex = static_cast<int>(std::ranges::find(rows, &row) - rows.begin());
  m_listNonDragItems.clear();
  for (BaseScrollItem* other : rows) {
    if (other != &row) m_listNonDragItems.emplace_back(other);
  }
  std::ranges::stable_sort(m_listNonDragItems, {}, [](const auto& other) { return other->y(); });
  m_dragParent = row.parentItem();

  // On the screen's layer the row is drawn above the list and is not clipped by it.
  Reparent(row, *m_layer);
  // The row stays opaque, so that it hides the rows it passes over; its shadow shows that it is lifted.
  m_shadow = Templates::Make("Controls/LiftShadow", m_layer);
  m_shadow->setProperty("target", QVariant::fromValue<QQuickItem*>(&row));
  m_shadow->setOpacity(0);
  m_shadow->stackBefore(&row);
  SetDraggingMode(true);
  m_dragStartItemPos = row.position();
  m_dragStartTouchPos = m_list->Content()->mapFromScene(gesture.ScenePoint());
  m_lastPoint = gesture.ScenePoint();
  connect(&row, &QObject::destroyed, this, &DragReorder::Abandon, Qt::UniqueConnection);

  m_dragIndicator = Templates::Make<ScrollDragIndicator>(m_gapTemplate.data(), m_list->Content());
  PlaceGap(m_dragIndicatorIndex);
  m_dragIndicator->Setup(row.height());
}

// Each step reads where the rows stand now, so the gap moves with the finger one row at a time.
void DragReorder::Move(QPointF scenePoint, bool scrolls) {
  if (!m_dragItem || !m_list || !m_layer) return;
  m_lastPoint = scenePoint;
  m_list->ForceGetContentLayoutSize();
  const QPointF touch = m_list->Content()->mapFromScene(scenePoint);
  const double wobble = std::tanh((touch.x() - m_dragStartTouchPos.x()) / kMaxDragX);

  const auto below = std::ranges::find_if(m_listNonDragItems, [&touch](const auto& other) {
    return other && other->y() + other->height() / 2 > touch.y();
  });
  const auto index = static_cast<int>(below - m_listNonDragItems.begin());
  if (index != m_dragIndicatorIndex) {
    m_dragIndicatorIndex = index;
    PlaceGap(index);
  }

  const QPointF startTouch = m_dragStartTouchPos;
  const double speed = EdgeSpeed(touch);
  if (scrolls && speed != 0) {
    const double shift = FrameLoop::Instance().DeltaTime() * speed;
    m_dragStartTouchPos.ry() += shift;
    const double offset = m_list->ScrollOffsetReverse();
    m_list->SetScrollOffsetReverse(std::clamp(offset + shift, 0.0, m_list->ScrollRange()));
  }
  m_dragItem->setPosition(
      {m_dragStartItemPos.x() + wobble * kMaxDragX, touch.y() - startTouch.y() + m_dragStartItemPos.y()});

  // A finger resting near an edge keeps the list going, a frame at a time.
  if (speed != 0 && !m_edgeScroll.IsRunning()) {
    m_edgeScroll = FrameLoop::Instance().EachFrame(this, [this] {
      Move(m_lastPoint, true);
      return m_dragItem && !m_returning && m_list && EdgeSpeed(m_list->Content()->mapFromScene(m_lastPoint)) != 0;
    });
  }
}

// Towards the top while the finger is near the top edge of a list that has been scrolled, towards the bottom near
// the bottom edge of one that can go further.
double DragReorder::EdgeSpeed(QPointF contentPoint) {
  const double range = m_list->ScrollRange();
  if (range <= 0) return 0;
  const double offset = m_list->ScrollOffsetReverse();
  const double fromTop = contentPoint.y() - offset;
  if (offset > 0 && fromTop < kAutoScrollMargin) return -kAutoScrollSpeed;
  if (offset < range && fromTop > m_scrollHeight - kAutoScrollMargin) return kAutoScrollSpeed;
  return 0;
}

void DragReorder::PlaceGap(int index) {
  if (!m_dragIndicator) return;
  m_listNonDragItems.erase(std::remove(m_listNonDragItems.begin(), m_listNonDragItems.end(), nullptr),
                           m_listNonDragItems.end());
  index = std::min(index, static_cast<int>(m_listNonDragItems.size()));
  if (index < static_cast<int>(m_listNonDragItems.size())) {
    m_dragIndicator->stackBefore(m_listNonDragItems[index]);
  } else if (!m_listNonDragItems.empty()) {
    m_dragIndicator->stackAfter(m_listNonDragItems.back());
  } else if (QQuickItem* footer = m_list->FooterView(); footer && footer->parentItem() == m_list->Content()) {
    m_dragIndicator->stackBefore(footer);
  }
  m_list->RequestLayout();
}

void DragReorder::Drop() {
  if (!m_dragItem || !m_list || !m_layer || !m_dragIndicator) return Abandon();
  m_returning = true;
  m_edgeScroll.Cancel();
  if (!m_ask) return Answered(true);
  // Until the screen answers, the row stays lifted where the finger left it.
  m_waiting = true;
  const int drop = ++m_drops;
  m_ask(*m_dragItem, m_dragStartIndex, m_dragIndicatorIndex, {this, [this, drop](bool granted) {
                                                                if (m_waiting && drop == m_drops) Answered(granted);
                                                              }});
}

void DragReorder::Answered(bool granted) {
  m_waiting = false;
  if (!m_dragItem || !m_list || !m_layer || !m_dragIndicator) return Abandon();
  SetDraggingMode(false);
  if (!granted) return Glide(m_dragStartItemPos, false);
  m_list->ForceGetContentLayoutSize();
  Glide(m_layer->mapFromItem(m_dragIndicator->parentItem(), m_dragIndicator->position()), true);
}

void DragReorder::Glide(QPointF to, bool lands) {
  const QPointF from = m_dragItem->position();
  auto& glide = TQTween::Tween(m_layer, 0, kGlideSeconds).OnUpdate([this, from, to](double eased) {
    if (m_dragItem) m_dragItem->setPosition(from + (to - from) * std::clamp(eased, 0.0, 1.0));
  });
  glide.OnComplete([this, lands] { lands ? Land() : ComeBack(); });
  // Should the screen end its tweens first, the row still comes down.
  connect(&glide, &QObject::destroyed, this, [this, lands] {
    if (m_returning) lands ? Land() : ComeBack();
  });
}

// Sent back, the row takes its own place again and the rows stand as they did before it was lifted.
void DragReorder::ComeBack() {
  m_dragIndicatorIndex = m_dragStartIndex;
  PlaceGap(m_dragStartIndex);
  Land();
}

void DragReorder::Land() {
  if (!m_dragItem) return Abandon();
  m_returning = false;
  BaseScrollItem& row = *m_dragItem;
  row.disconnect(this);
  if (m_dragParent) {
    Reparent(row, *m_dragParent);
    if (m_dragIndicator) row.stackBefore(m_dragIndicator);
    if (m_list) m_list->RequestLayout();
  }
  Discard(m_dragIndicator);
  m_dragIndicator = nullptr;
  DiscardShadow();
  m_dragItem = nullptr;
  m_gesture = nullptr;
  m_listNonDragItems.clear();
  if (m_list) m_list->SetScrollEnabled(true);
  if (m_dragIndicatorIndex != m_dragStartIndex && m_moved) m_moved(row, m_dragStartIndex, m_dragIndicatorIndex);
}

// The row went while it was lifted, or the screen did: nothing lands, but the list takes input again.
void DragReorder::Abandon() {
  m_edgeScroll.Cancel();
  if (m_dragItem && m_dragParent) {
    m_dragItem->disconnect(this);
    Reparent(*m_dragItem, *m_dragParent);
    if (m_dragIndicator) m_dragItem->stackBefore(m_dragIndicator);
    if (m_list) m_list->RequestLayout();
  }
  Discard(m_dragIndicator);
  m_dragIndicator = nullptr;
  DiscardShadow();
  m_dragItem = nullptr;
  m_gesture = nullptr;
  m_listNonDragItems.clear();
  m_returning = false;
  m_waiting = false;
  if (m_list) m_list->SetScrollEnabled(true);
}

// The shadow grows in as the row is lifted and fades as it comes down.
void DragReorder::SetDraggingMode(bool dragging) {
  if (m_fade) m_fade->Remove();
  QPointer<QQuickItem> shadow = m_shadow;
  m_fade = &TQTween::Tween(shadow, 0, kGlideSeconds).OnUpdate([shadow, dragging](double eased) {
    if (shadow) shadow->setOpacity(dragging ? eased : 1 - eased);
  });
}

void DragReorder::DiscardShadow() {
  if (m_fade) m_fade->Remove();
  Discard(m_shadow);
  m_shadow = nullptr;
}

}  // namespace kelvo
