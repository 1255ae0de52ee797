/*
 * Turns records into row views stacked in the content, over several frames if need be. SetupData
 * only stores the records and starts the per-frame Step, which refills the views at hand, drops
 * the surplus and makes the rest in batches until m_toConsume is empty. A change of children,
 * margins or size across the list marks the layout dirty; LayOutRows then runs at polish time, or
 * at once when ScrollRange needs a true length. Scrolling works in normalized positions: notices
 * feed the snap, the snap selects the nearest row, and a selection ends in Report.
 */
#include "controls/lists/scroll_list.h"

#include <QMetaMethod>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>

#include "controls/templates.h"
#include "platform/log.h"

namespace kelvo {
namespace {

// Below this a scroll notice counts as the movement having ended.
constexpr double kRestingStep = 0.0002;
constexpr double kSlowestSnapSpeed = 1;
constexpr double kShortestSelectSeconds = 0.4;
// Normalized position per second of an animated selection.
constexpr double kSelectSpeed = 0.235;
constexpr double kEnsureVisibleSeconds = 0.4;

double Length(QPointF vector) { return std::hypot(vector.x(), vector.y()); }

}  // namespace

ScrollList::ScrollList(QQuickItem* parent) : TQ2DScrollRect(parent) {
  connect(Content(), &QQuickItem::childrenChanged, this, &ScrollList::OnContentChildrenChanged);
  connect(Content(), &QQuickItem::widthChanged, this, &ScrollList::OnContentResized);
  connect(Content(), &QQuickItem::heightChanged, this, &ScrollList::OnContentResized);
}

// Rows and the content go after this part of the object, and must not call back into it.
ScrollList::~ScrollList() {
  disconnect(this, &TQ2DScrollRect::ValueChanged, nullptr, nullptr);
  disconnect(this, &TQ2DScrollRect::VelocityDecay, nullptr, nullptr);
  for (QQuickItem* child : Content()->childItems()) child->disconnect(this);
  Content()->disconnect(this);
}

// Fails, with a log entry on each call, while both directions are on or both are off; nothing is
// set up then, and a later call tries again. Once it has succeeded, changes to Vertical no longer
// reach m_isVertical.
bool ScrollList::EnsureInit() {
  if (m_initialized) return true;
  if (Horizontal == Vertical) {
    Log::Error("The ScrollList must be set to either horizontal or vertical scrolling.  It cannot be set to both");
    return false;
  }
  m_initialized = true;
  m_isVertical = Vertical;

  // The prototype is laid out as a row would be, but it is never seen, filled or touched.
  m_prototypeParent = new QQuickItem(Viewport());
  m_prototypeParent->setObjectName("prototypeParent");
  m_prototypeParent->setVisible(false);
  m_prototypeParent->setEnabled(false);
  m_prototypeParent->setSize(Content()->size());
  if (!Viewport()->childItems().isEmpty()) m_prototypeParent->stackBefore(Viewport()->childItems().first());
  if (ViewTemplate) {
    m_prototype = Templates::Make<BaseScrollItem>(ViewTemplate, m_prototypeParent);
    m_prototype->setObjectName("prototype");
    if (m_isVertical) {
      m_prototype->setWidth(Content()->width() - m_left - m_right);
    } else {
      m_prototype->setHeight(Content()->height() - m_top - m_bottom);
    }
  }
  if (m_footerView) {
    m_footerView->setParentItem(Content());
    PutFooterLast();
  }
  connect(this, &TQ2DScrollRect::ValueChanged, this, &ScrollList::OnScrollNotice);
  connect(this, &TQ2DScrollRect::VelocityDecay, this, &ScrollList::OnDecayNotice);
  RequestLayout();
  return true;
}

void ScrollList::SetupData(std::vector<RowDataPtr> items, bool autoMoveInPos, int fillCountInitial, int fillCountStep) {
  SetupData(std::make_shared<const std::vector<RowDataPtr>>(std::move(items)), autoMoveInPos, fillCountInitial,
            fillCountStep);
}

// A second call before the next frame replaces the records of the first, since there is one
// m_pending. The vector is copied when the lambda runs, not here, and a null pointer counts as an
// empty list.
void ScrollList::SetupData(std::shared_ptr<const std::vector<RowDataPtr>> items, bool, int fillCountInitial,
                           int fillCountStep) {
  m_pending = [items = std::move(items)] { return items ? *items : std::vector<RowDataPtr>(); };
  m_fillCountInitial = fillCountInitial;
  // With a first batch but no step, one view a frame is made, or the records after the first batch
  // would never get views.
  m_fillCountStep = fillCountInitial > 0 && fillCountStep <= 0 ? 1 : fillCountStep;
  DoSetup();
  Schedule();
}

void ScrollList::ClearData() {
  DoClear();
  for (BaseScrollItem* view : Items()) QueueDestroy(view);
  m_pending = {};
  m_toConsume.clear();
}

void ScrollList::UpdateContent() {
  for (BaseScrollItem* view : Items()) {
    const RowDataPtr data = view->Data();
    view->Clear();
    view->SetupContent(data);
  }
}

// A list that hasn't started counts as having work even without records, so its first visible
// frame initializes it. A hidden list's loop ends in Step, and itemChange calls here again when it
// is shown. The check for a running loop keeps two from consuming the same queue.
void ScrollList::Schedule() {
  const bool hasWork = !m_started || m_pending || !m_toConsume.empty();
  if (hasWork && isVisible() && !m_steps.IsRunning()) {
    m_steps = FrameLoop::Instance().EachFrame(this, [this] { return Step(); });
  }
}

// One frame of the list: take up new records, or else make the next batch of views.
bool ScrollList::Step() {
  if (!isVisible()) return false;
  m_started = true;
  if (!EnsureInit()) return false;
  if (m_pending) {
    ApplyPending();
  } else if (!m_toConsume.empty()) {
    MakeBatch(m_fillCountStep);
    if (m_toConsume.empty()) emit SetupDataDoneEvent();
  }
  return m_pending || !m_toConsume.empty();
}

// With 3 views, 10 records, a first batch of 2 and a step of 3, the first frame refills 3 views
// and makes 2, the next makes 3, the last makes 2, and then SetupDataDoneEvent goes out. With 5
// views and 3 records the last two views go, and the event follows in the same frame.
void ScrollList::ApplyPending() {
  std::vector<BaseScrollItem*> views = Items();
  // m_pending is emptied before the rows are filled, so a SetupData call made while they fill
  // stays pending for the next frame.
  const std::vector<RowDataPtr> records = std::exchange(m_pending, {})();
  while (views.size() > records.size()) {
    QueueDestroy(views.back());
    views.pop_back();
  }
  m_toConsume.assign(records.begin(), records.end());
  // No more views than records are left by now, so the queue has a record for each of them.
  for (BaseScrollItem* view : views) {
    view->SetupContent(m_toConsume.front());
    m_toConsume.pop_front();
  }
  MakeBatch(m_fillCountInitial != 0 ? m_fillCountInitial : static_cast<int>(m_toConsume.size()));
  if (m_toConsume.empty()) emit SetupDataDoneEvent();
}

void ScrollList::MakeBatch(int count) {
  for (int made = 0; made < count && !m_toConsume.empty(); ++made) {
    MakeView(m_toConsume.front());
    m_toConsume.pop_front();
  }
  // New views are appended behind the footer, so it has to move to the end again after each batch.
  PutFooterLast();
}

void ScrollList::MakeView(RowDataPtr data) {
  if (!ViewTemplate) return;
  auto* view = Templates::Make<BaseScrollItem>(ViewTemplate, Content());
  view->setObjectName(view->ItemType());
  view->SetupContent(std::move(data));
}

void ScrollList::PutFooterLast() {
  if (!m_footerView || m_footerView->parentItem() != Content()) return;
  const QList<QQuickItem*> children = Content()->childItems();
  if (children.last() == m_footerView) return;
  m_footerView->stackAfter(children.last());
  RequestLayout();
}

void ScrollList::QueueDestroy(BaseScrollItem* view) {
  view->SetIsDestroyQueued(true);
  view->setVisible(false);
  view->setParentItem(nullptr);
  FrameLoop::Instance().DestroyLater(view);
}

void ScrollList::SetFooterView(QQuickItem* footer) {
  if (m_footerView == footer) return;
  if (m_footerView && m_footerView->parentItem() == Content()) {
    // The old footer moves to the window's root at the place it had in the scene, which must be
    // read before its parent changes.
    QQuickItem* top = window() ? window()->contentItem() : nullptr;
    const QPointF place = m_footerView->mapToScene({0, 0});
    m_footerView->setParentItem(top);
    if (top) m_footerView->setPosition(top->mapFromScene(place));
  }
  m_footerView = footer;
  if (m_initialized && footer) {
    footer->setParentItem(Content());
    PutFooterLast();
  }
}

std::vector<BaseScrollItem*> ScrollList::Items() {
  EnsureInit();
  std::vector<BaseScrollItem*> views;
  for (QQuickItem* child : Content()->childItems()) {
    auto* view = qobject_cast<BaseScrollItem*>(child);
    if (view && !view->IsDestroyQueued() && child != m_footerView) views.push_back(view);
  }
  return views;
}

// A pending layout is done first, or the content's length would be that of the rows before their
// last change. Content shorter than the list gives 0.
double ScrollList::ScrollRange() {
  EnsureInit();
  ForcePendingLayout();
  const double range = m_isVertical ? Content()->height() - height() : Content()->width() - width();
  return std::max(range, 0.0);
}

double ScrollList::NormalizedPosition() {
  EnsureInit();
  return m_isVertical ? VerticalNormalizedPosition() : HorizontalNormalizedPosition();
}

void ScrollList::SetNormalizedPosition(double value) {
  EnsureInit();
  if (m_isVertical) {
    SetVerticalNormalizedPosition(value);
  } else {
    SetHorizontalNormalizedPosition(value);
  }
}

double ScrollList::ScrollOffset() { return ScrollRange() * NormalizedPosition(); }

void ScrollList::SetScrollOffset(double value) {
  const double range = ScrollRange();
  if (range == 0) return;
  SetNormalizedPosition(value > range ? 1 : value / range);
}

double ScrollList::ScrollOffsetReverse() { return ScrollRange() - ScrollOffset(); }

void ScrollList::SetScrollOffsetReverse(double value) {
  const double range = ScrollRange();
  SetNormalizedPosition(range == 0 || value > range ? 0 : (range - value) / range);
}

double ScrollList::LocalScrollOffset() { return ScrollOffset() + (m_isVertical ? height() : width()) / 2; }

QSizeF ScrollList::ForceGetContentLayoutSize() {
  ForcePendingLayout();
  return Content()->size();
}

// A vertical list turns the y-down places round: in a content 1000 high, a row at y 100 with
// height 50 spans 850 to 900 from the bottom.
std::pair<double, double> ScrollList::Extent(const QQuickItem* row) {
  if (!m_isVertical) return {row->x(), row->x() + row->width()};
  const double end = Content()->height();
  return {end - row->y() - row->height(), end - row->y()};
}

void ScrollList::OnScrollNotice(QPointF position) {
  const double along = m_isVertical ? position.y() : position.x();
  const double before = m_isVertical ? m_oldPos.y() : m_oldPos.x();
  // m_oldPos still holds the previous notice here. A step this small after a fast fling means that
  // it has died down, so the snap takes over. Clearing the flag first keeps the notices of the
  // snap's own movement from starting another.
  if (m_waitForMovementEnd && std::abs(along - before) < kRestingStep) {
    m_waitForMovementEnd = false;
    MoveToNearItem();
  }
  m_oldPos = position;
  const double offset = ScrollOffset();
  const double range = ScrollRange();
  for (BaseScrollItem* view : Items()) view->DoScrollOffsetRange(offset, range);
  emit ValueChangedEvent();
}

void ScrollList::OnDecayNotice(QPointF, QPointF velocity) {
  if (AutoSnap == AutoSnapMethod::None) return;
  m_waitForMovementEnd = Length(velocity) > kSlowestSnapSpeed;
  if (!m_waitForMovementEnd) MoveToNearItem();
}

// Each mode compares distances from the same end: CenterSnap takes row middles against the
// window's middle, both from the low end, while a vertical TopLeftSnap takes y against the
// distance from the top. On a tie the earlier row wins.
void ScrollList::MoveToNearItem() {
  StopMovement();
  if (AutoSnap == AutoSnapMethod::None) return;
  const std::vector<BaseScrollItem*> views = Items();
  int nearest = -1;
  double shortest = 0;
  for (int index = 0; index < static_cast<int>(views.size()); ++index) {
    const auto [low, high] = Extent(views[index]);
    double distance = 0;
    if (AutoSnap == AutoSnapMethod::CenterSnap) {
      distance = std::abs((low + high) / 2 - LocalScrollOffset());
    } else if (m_isVertical) {
      distance = std::abs(views[index]->y() - ScrollOffsetReverse());
    } else {
      distance = std::abs(low - ScrollOffset());
    }
    if (nearest < 0 || distance < shortest) {
      nearest = index;
      shortest = distance;
    }
  }
  if (nearest >= 0) SelectIndex(nearest, true);
}

// With fewer than two views there is neither a scroll nor a report, which also keeps count - 1 in
// SelectTarget above zero.
void ScrollList::SelectIndex(int index, bool isAnimate) {
  // A chart can ask for a day before its first one.
  index = std::max(index, 0);
  const std::vector<BaseScrollItem*> views = Items();
  const auto count = static_cast<int>(views.size());
  if (count < 2 || index >= count) return;
  SelectAt(views[index]->Data(), SelectTarget(index), isAnimate);
}

// CenterSnap spreads the rows evenly over the range: of 5 rows, index 1 gives 0.25, or 0.75 in a
// vertical list, where 1 is the top. TopLeftSnap with range 400 and a vertical row at y 100 gives
// 1 - 100 / 400 = 0.75. Without a snap, or with TopLeftSnap and no range, the list stays where it
// is.
double ScrollList::SelectTarget(int index) {
  const std::vector<BaseScrollItem*> views = Items();
  const auto count = static_cast<int>(views.size());
  if (AutoSnap == AutoSnapMethod::CenterSnap) {
    const double share = static_cast<double>(index) / (count - 1);
    return m_isVertical ? 1 - share : share;
  }
  if (AutoSnap == AutoSnapMethod::TopLeftSnap) {
    const double range = ScrollRange();
    if (range != 0) return m_isVertical ? 1 - views[index]->y() / range : Extent(views[index]).first / range;
  }
  return NormalizedPosition();
}

void ScrollList::SelectAt(RowDataPtr record, double target, bool isAnimate) {
  m_selected = std::move(record);
  const double current = NormalizedPosition();
  // A row near the end can't reach the leading edge: y 500 with range 400 gives -0.25, which
  // becomes 0.
  target = std::clamp(target, 0.0, 1.0);
  if (!isAnimate) {
    if (m_move) m_move->Remove();
    SetNormalizedPosition(target);
    Report();
    return;
  }
  // The time grows with the distance: half the range takes 0.5 / 0.235, about 2.1 seconds, while
  // moves under 0.094 take the shortest time, 0.4.
  MoveTo(target, std::max(kShortestSelectSeconds, std::abs(current - target) / kSelectSpeed), TQTween::Ease::OutExpo);
}

void ScrollList::EnsureItemIsVisible(int index, bool animate) {
  if (!EnsureInit()) return;
  const QList<QQuickItem*> children = Content()->childItems();
  const qsizetype rows = children.size() - (m_footerView && m_footerView->parentItem() == Content() ? 1 : 0);
  const double range = ScrollRange();
  if (index < 0 || index >= rows || range == 0) return;
  const auto [low, high] = Extent(children[index]);
  // With a list 400 high, range 600, position 0.5 and a row from 200 to 300, this is 250 - 300 -
  // 200 = -250, so the target is 0.5 - 250 / 600, about 0.08.
  const double distance = (low + high) / 2 - ScrollOffset() - (m_isVertical ? height() : width()) / 2;
  if (distance == 0) return;
  const double target = std::clamp(NormalizedPosition() + distance / range, 0.0, 1.0);
  if (!animate) {
    if (m_move) m_move->Remove();
    SetNormalizedPosition(target);
    Report();
    return;
  }
  MoveTo(target, kEnsureVisibleSeconds, TQTween::Ease::InOutExpo);
}

// A new move takes over from one still on its way, which would otherwise drag the list back towards its own target.
void ScrollList::MoveTo(double target, double duration, TQTween::Ease ease) {
  if (m_move) m_move->Remove();
  const double from = NormalizedPosition();
  m_move = &TQTween::Tween(this, 0, duration)
                .EaseFunc(ease)
                .OnUpdate([this, from, target](double eased) { SetNormalizedPosition(from + (target - from) * eased); })
                .OnComplete([this] { Report(); });
}

void ScrollList::Report() {
  if (!isSignalConnected(QMetaMethod::fromSignal(&ScrollList::SelectItemEvent))) return;
  if (m_selected) return emit SelectItemEvent(m_selected);
  // Before any selection, the first row counts as selected.
  const std::vector<BaseScrollItem*> views = Items();
  if (!views.empty()) emit SelectItemEvent(views.front()->Data());
}

void ScrollList::SetMargin(int& margin, int value) {
  if (std::exchange(margin, value) != value) RequestLayout();
}

void ScrollList::OnContentChildrenChanged() {
  for (QQuickItem* child : Content()->childItems()) {
    for (const auto changed :
         {&QQuickItem::implicitWidthChanged, &QQuickItem::implicitHeightChanged, &QQuickItem::visibleChanged}) {
      connect(child, changed, this, &ScrollList::RequestLayout, Qt::UniqueConnection);
    }
  }
  RequestLayout();
}

// LayOutRows sets the length along the list itself, so only a new size across it calls for another
// pass.
void ScrollList::OnContentResized() {
  const double across = m_isVertical ? Content()->width() : Content()->height();
  if (across != m_laidAcross) RequestLayout();
}

void ScrollList::RequestLayout() {
  // Sizes set by LayOutRows fire the very signals that lead here; without this guard a pass could
  // ask for the next one.
  if (m_layingOut) return;
  m_layoutDirty = true;
  polish();
}

void ScrollList::updatePolish() {
  TQ2DScrollRect::updatePolish();
  if (m_layoutDirty) LayOutRows();
}

// The base runs again after the rows, because LayOutRows may just have changed the content's
// length.
void ScrollList::ForcePendingLayout() {
  TQ2DScrollRect::ForcePendingLayout();
  if (!m_layoutDirty) return;
  LayOutRows();
  TQ2DScrollRect::ForcePendingLayout();
}

// Stacks the shown children along the list, each as long as it wants to be and stretched across it.
void ScrollList::LayOutRows() {
  if (!m_initialized) return;
  m_layingOut = true;
  m_layoutDirty = false;
  QQuickItem* content = Content();
  m_laidAcross = m_isVertical ? content->width() : content->height();
  const double across = m_isVertical ? m_laidAcross - m_left - m_right : m_laidAcross - m_top - m_bottom;
  // Margins of 10 at both ends, spacing 5 and rows of 40 and 60 put the rows at 10 and 55 and make
  // the content 125 long.
  double along = m_isVertical ? m_top : m_left;
  bool first = true;
  for (QQuickItem* child : content->childItems()) {
    if (!child->isVisible()) continue;
    if (!std::exchange(first, false)) along += m_spacing;
    if (m_isVertical) {
      child->setX(m_left);
      child->setWidth(across);
      // The width is set before and the implicit height read after, since wrapped text gets its
      // height from its width.
      LayOutNow(child);
      child->setY(along);
      if (child->implicitHeight() > 0) child->setHeight(child->implicitHeight());
      along += child->height();
    } else {
      child->setY(m_top);
      child->setHeight(across);
      LayOutNow(child);
      child->setX(along);
      if (child->implicitWidth() > 0) child->setWidth(child->implicitWidth());
      along += child->width();
    }
  }
  along += m_isVertical ? m_bottom : m_right;
  if (m_isVertical) {
    SetContentHeight(along);
  } else {
    SetContentWidth(along);
  }
  if (m_prototype) {
    if (m_isVertical) {
      m_prototype->setWidth(across);
    } else {
      m_prototype->setHeight(across);
    }
  }
  m_layingOut = false;
}

void ScrollList::componentComplete() {
  TQ2DScrollRect::componentComplete();
  Schedule();
}

void ScrollList::itemChange(ItemChange change, const ItemChangeData& value) {
  TQ2DScrollRect::itemChange(change, value);
  if (change == ItemVisibleHasChanged && value.boolValue) Schedule();
}

}  // namespace kelvo
