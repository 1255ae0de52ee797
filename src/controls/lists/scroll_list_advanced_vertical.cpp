/*
 * Shows a long list with views only for the rows that overlap the window, taken from a pool and
 * given back when they leave it. Each record has an ItemInfo with its place and last known height,
 * so rows without views can be placed too. New records, scrolling and size changes end in
 * RequestRefresh, which sets a flag, and LateStep then runs RefreshVisibleItems. Places are y-up
 * from the content's top edge, so rows below it have negative ones. m_positionsValid counts the
 * leading rows whose places hold, and m_shownBegin to m_shownEnd bounds the rows with views.
 */
#include "controls/lists/scroll_list_advanced_vertical.h"

#include <QQmlComponent>
#include <algorithm>

#include "controls/lists/pool.h"
#include "controls/scene_object_ext.h"
#include "controls/templates.h"
#include "platform/log.h"

namespace kelvo {
namespace {

// Compared with the square of the change, so a size must change by about 0.00001 to count.
constexpr double kSmallestResize = 1e-10;
// Where a row brought into view by SetScrollToIndex stands: this share of the list's height below its top.
constexpr double kScrollToTopSpace = 0.25;

bool Equal(const RowDataPtr& held, const RowDataPtr& next) { return held && next && held->Equals(*next); }

}  // namespace

ScrollListAdvancedVertical::ItemInfo::ItemInfo(double position, double size, RowDataPtr data)
    : data(std::move(data)), m_position(position), m_size(size) {}

// Views stand y-down in the content, rows y-up from its top edge.
double ScrollListAdvancedVertical::ItemInfo::position() const { return view ? -view->y() : m_position; }

void ScrollListAdvancedVertical::ItemInfo::setPosition(double position) {
  if (view) view->setY(-position);
  m_position = position;
}

double ScrollListAdvancedVertical::ItemInfo::size() const { return view ? view->Height() : m_size; }

// With a window from -100 to -500, a row at -80 of height 50 reaches down to -130 and is shown;
// one at -50 ends at -100, just on the edge, and is not. A row that leaves the window stores its
// view's height first, as size() falls back on it.
void ScrollListAdvancedVertical::ItemInfo::SetPosition(double top, double windowTop, double windowBottom,
                                                       ScrollListAdvancedVertical& list) {
  const double known = size();
  if (top > windowBottom && top - known < windowTop) {
    if (!view) list.GetView(*this, top);
    if (!view) {
      m_position = top;
      return;
    }
    setPosition(top);
    m_size = view->Height();
    view->OnPositionUpdated(top, top - known, windowTop, windowBottom);
    return;
  }
  m_position = top;
  if (!view) return;
  m_size = view->Height();
  list.ReturnView(*this);
}

ScrollListAdvancedVertical::ScrollListAdvancedVertical(QQuickItem* parent) : TQ2DScrollRect(parent) {
  Horizontal = false;
  // New margins take effect at the next refresh, which then places every row afresh.
  for (const auto moved :
       {&ScrollListAdvancedVertical::topMarginChanged, &ScrollListAdvancedVertical::spacingChanged}) {
    connect(this, moved, this, [this] { m_positionsValid = 0; });
  }
}

ScrollListAdvancedVertical::~ScrollListAdvancedVertical() {
  m_bStarted = false;
  disconnect(this, &TQ2DScrollRect::ValueChanged, nullptr, nullptr);
  // The shown views go with the content, and must not call back on their way.
  for (const ItemInfo& row : m_listItemInfo) {
    if (row.view) disconnect(row.view, nullptr, this, nullptr);
  }
  m_listItemInfo.clear();
  if (m_prototype) SceneObjectPool::Destroy(m_itemType);
}

ScrollListAdvancedVertical* ScrollListAdvancedVertical::ScrollRect() {
  EnsureInit();
  return this;
}

// How far the content reaches beyond the window on each axis.
QSizeF ScrollListAdvancedVertical::ScrollRange() const { return HiddenSize(); }

double ScrollListAdvancedVertical::ScrollOffset() const { return ScrollRange().height() * NormalizedPosition(); }

void ScrollListAdvancedVertical::SetScrollOffset(double value) {
  const double range = ScrollRange().height();
  if (range == 0) return;
  SetNormalizedPosition(value > range ? 1 : value / range);
}

double ScrollListAdvancedVertical::ScrollOffsetFixed() const { return ScrollRange().height() - ScrollOffset(); }

void ScrollListAdvancedVertical::SetScrollOffsetFixed(double value) {
  const double range = ScrollRange().height();
  SetNormalizedPosition(value > range || range == 0 ? 0 : (range - value) / range);
}

double ScrollListAdvancedVertical::HorizontalScrollOffset() const {
  return ScrollRange().width() * HorizontalNormalizedPosition();
}

// Without a template nothing is marked as done, so a later call tries again. GetView asks the pool
// for the prototype's item type, so this has to run before any view is fetched.
void ScrollListAdvancedVertical::EnsureInit() {
  if (m_bInitialized || !ViewTemplate) return;
  m_bInitialized = true;
  // An invisible row that measures records which have never been shown.
  m_prototypeParent = new QQuickItem(Viewport());
  m_prototypeParent->setObjectName(QStringLiteral("prototypeParent"));
  m_prototypeParent->setOpacity(0);
  m_prototypeParent->setEnabled(false);
  m_prototypeParent->stackBefore(Content());
  m_prototype = Templates::Make<BaseScrollItem>(ViewTemplate, m_prototypeParent);
  m_prototype->setObjectName(QStringLiteral("prototype"));
  m_prototype->setVisible(true);
  m_prototype->setPosition({0, 0});
  FitPrototype();
  connect(Content(), &QQuickItem::widthChanged, this, &ScrollListAdvancedVertical::FitPrototype);
  m_itemType = m_prototype->ItemType();
  m_prototype->Clear();
  LayOutNow(m_prototype);
  connect(this, &TQ2DScrollRect::ValueChanged, this, &ScrollListAdvancedVertical::OnScrollNotice);
}

void ScrollListAdvancedVertical::componentComplete() {
  TQ2DScrollRect::componentComplete();
  m_start = FrameLoop::Instance().NextFrame(this, [this] { Start(); });
}

void ScrollListAdvancedVertical::Start() {
  // A hidden list has its first frame once it is shown.
  if (!isVisible()) return;
  m_bStarted = true;
  EnsureInit();
  DoSetupData();
}

// Start gives up on a hidden list, so a list that is shown later gets its first frame from here.
void ScrollListAdvancedVertical::itemChange(ItemChange change, const ItemChangeData& value) {
  TQ2DScrollRect::itemChange(change, value);
  if (change == ItemVisibleHasChanged && value.boolValue && isComponentComplete() && !m_bStarted &&
      !m_start.IsRunning()) {
    m_start = FrameLoop::Instance().NextFrame(this, [this] { Start(); });
  }
}

void ScrollListAdvancedVertical::SetupData(std::vector<RowDataPtr> listItems) {
  m_listSetupDataItems = std::move(listItems);
  if (m_bStarted) DoSetupData();
}

// Rows are compared from the top, and everything from the first difference on is set up again.
// Going from A, B, C, D to A, B, X, D leaves `changed` at 2: A and B keep their views and heights,
// while X and D are measured and lose their views, though D is the same.
void ScrollListAdvancedVertical::DoSetupData() {
  if (!m_listSetupDataItems || !m_prototype) return;
  const std::vector<RowDataPtr> records = std::move(*m_listSetupDataItems);
  m_listSetupDataItems.reset();
  const int count = static_cast<int>(records.size());

  for (int index = count; index < static_cast<int>(m_listItemInfo.size()); ++index) {
    if (m_listItemInfo[index].view) ReturnView(m_listItemInfo[index]);
  }
  if (static_cast<int>(m_listItemInfo.size()) > count)
    m_listItemInfo.erase(m_listItemInfo.begin() + count, m_listItemInfo.end());
  const int kept = static_cast<int>(m_listItemInfo.size());

  int changed = 0;
  while (changed < kept && Equal(m_listItemInfo[changed].data, records[changed])) ++changed;
  for (int index = changed; index < count; ++index) {
    if (index < kept) {
      ItemInfo& row = m_listItemInfo[index];
      row.data = records[index];
      if (row.view) ReturnView(row);
      // A new record may want another height than the one this row had.
      row.m_size = m_prototype->GetItemHeightForData(row.data.get());
    } else {
      m_listItemInfo.emplace_back(0, m_prototype->GetItemHeightForData(records[index].get()), records[index]);
    }
  }
  // The resize handlers of the views carry these numbers, so they must match the places in the
  // vector.
  for (int index = changed; index < count; ++index) m_listItemInfo[index].SetIndex(index);

  m_shownEnd = std::min(m_shownEnd, changed);
  m_shownBegin = std::min(m_shownBegin, m_shownEnd);
  m_positionsValid = std::min(m_positionsValid, changed);
  RequestRefresh();
}

// During LateStep the flag is enough, as LateStep itself wakes the list again when it finds the
// flag set at its end.
void ScrollListAdvancedVertical::RequestRefresh() {
  m_bRefreshNextUpdate = true;
  if (!m_inLateStep) Wake();
}

// The list refreshes at the end of the frame's steps, right after the scroll view has moved and reported.
void ScrollListAdvancedVertical::LateStep() {
  // The request flag is cleared before the refresh runs, so a request made while rows are being
  // filled survives it and leads to another refresh.
  m_inLateStep = true;
  TQ2DScrollRect::LateStep();
  // A hidden list waits until it is shown again.
  if (isVisible() && std::exchange(m_bRefreshNextUpdate, false)) RefreshVisibleItems();
  m_inLateStep = false;
  if (m_bRefreshNextUpdate) Wake();
}

void ScrollListAdvancedVertical::OnRectDimensionsChange() {
  TQ2DScrollRect::OnRectDimensionsChange();
  const QSizeF now = size();
  const QSizeF change = now - m_sizeScroll;
  if (change.width() * change.width() + change.height() * change.height() < kSmallestResize) return;
  m_sizeScroll = now;
  RequestRefresh();
}

// Rows are placed y-up, so the window's top is minus the distance from the content's top. A notice
// that leaves this unchanged is passed on but needs no refresh.
void ScrollListAdvancedVertical::OnScrollNotice() {
  if (!m_bStarted) return;
  emit ValueChangedEvent();
  const double windowTop = -ScrollOffsetFixed();
  if (windowTop == m_lastScrollOffset) return;
  m_lastScrollOffset = windowTop;
  RequestRefresh();
}

// A top margin of 10, spacing 5 and heights 40 and 60 give the places -10 and -10 - 40 - 5 = -55.
// Only the stored places change here; RefreshVisibleItems moves the views.
void ScrollListAdvancedVertical::UpdatePositions() {
  const int count = static_cast<int>(m_listItemInfo.size());
  for (int index = m_positionsValid; index < count; ++index) {
    const ItemInfo* above = index > 0 ? &m_listItemInfo[index - 1] : nullptr;
    m_listItemInfo[index].m_position = above ? above->m_position - above->size() - m_spacing : -m_top;
  }
  m_positionsValid = count;
}

void ScrollListAdvancedVertical::RefreshVisibleItems() {
  if (!m_bStarted) return;
  const double windowTop = m_lastScrollOffset;
  const double windowBottom = windowTop - height();
  const double scrolled = ScrollOffsetFixed();
  const int count = static_cast<int>(m_listItemInfo.size());

  // Every row is placed, as far as anyone can tell. Rows above the window keep their places, so the work starts at
  // the first row that reaches below the window's top, and ends below the window once the places left over still
  // hold.
  UpdatePositions();
  // A binary search, which relies on the falling places from UpdatePositions. With rows from -10
  // to -50 and from -55 to -115 and the window's top at -60, the first row is passed over and the
  // second is found.
  const auto first = std::partition_point(m_listItemInfo.begin(), m_listItemInfo.end(), [&](const ItemInfo& row) {
    return row.m_position - row.size() >= windowTop;
  });
  const int firstInWindow = static_cast<int>(first - m_listItemInfo.begin());
  const int shownBefore = m_shownEnd;
  for (int index = m_shownBegin; index < std::min(m_shownEnd, firstInWindow); ++index) {
    ItemInfo& row = m_listItemInfo[index];
    row.SetPosition(row.m_position, windowTop, windowBottom, *this);
  }

  int shownBegin = count;
  int shownEnd = 0;
  double widest = 0;
  double top = firstInWindow < count ? m_listItemInfo[firstInWindow].m_position : 0;
  for (int index = firstInWindow; index < count; ++index) {
    ItemInfo& row = m_listItemInfo[index];
    // Stops only when the row lies below the window, is past those shown before and already stands
    // where it would be put. Rows with old views must be visited to give them back, and a height
    // that turned out different shifts the rows below.
    if (top <= windowBottom && index >= shownBefore && row.m_position == top) break;
    if (row.view) FitWidth(row.view);
    row.SetPosition(top, windowTop, windowBottom, *this);
    if (row.view) {
      shownBegin = std::min(shownBegin, index);
      shownEnd = index + 1;
      widest = std::max(widest, row.view->width());
    }
    // The size is read after SetPosition, since a view just fetched may be taller or shorter than
    // the prototype measured for its record.
    top -= row.size() + m_spacing;
  }
  m_shownBegin = std::min(shownBegin, shownEnd);
  m_shownEnd = shownEnd;
  m_positionsValid = count;

  // A last row ending at -115 and a bottom margin of 10 give a content height of 10 + 115 = 125;
  // an empty list gets just its two margins.
  const double end = count > 0 ? m_listItemInfo.back().m_position - m_listItemInfo.back().size() : -m_top;
  if (otherAxisFitMode == OtherAxisMode::UseItemWidth) SetContentWidth(widest);
  // The distance from the top survives a new content height. While the height stays, so does the distance.
  if (std::exchange(m_contentHeight, m_bottom - end) != m_contentHeight) {
    SetContentHeight(*m_contentHeight);
    SetScrollOffsetFixed(scrolled);
  }
  emit RectSizesChanged(size(), Content()->size());

  if (m_scrollToIndex < 0) return;
  // Cleared at once, so a target beyond the last row is dropped rather than kept for later
  // records.
  const int target = std::exchange(m_scrollToIndex, -1);
  if (target >= count) return;
  const double topSpace = kScrollToTopSpace * height();
  const double position = m_listItemInfo[target].position();
  Log::Debug("info.position " + QString::number(position) + "    topspace " + QString::number(topSpace));
  // In a list 400 high with the row at -900, the offset is -100 + 900 = 800, which leaves the row
  // 100 below the window's top.
  const double offset = -topSpace - position;
  Log::Debug("scrolling to offset " + QString::number(offset));
  SetScrollOffsetFixed(offset);
}

double ScrollListAdvancedVertical::RowWidth() const { return Content()->width() - (m_left + m_right); }

// The prototype measures records as wide as a row would be.
void ScrollListAdvancedVertical::FitPrototype() {
  m_prototypeParent->setSize(Content()->size());
  if (otherAxisFitMode != OtherAxisMode::UseScrollRectWidth || m_prototype->width() == RowWidth()) return;
  m_prototype->setWidth(RowWidth());
  // A row that works out heights from its labels' widths needs them at once, not at the next frame.
  LayOutNow(m_prototype);
}

// Rows keep up with a list that turned or grew.
void ScrollListAdvancedVertical::FitWidth(BaseScrollItem* view) const {
  view->setX(m_left);
  if (otherAxisFitMode != OtherAxisMode::UseScrollRectWidth || view->width() == RowWidth()) return;
  view->setWidth(RowWidth());
  LayOutNow(view);
}

void ScrollListAdvancedVertical::GetView(ItemInfo& row, double top) {
  auto* view = SceneObjectPool::Get<BaseScrollItem>(ViewTemplate, m_itemType);
  if (!view) return;
  row.view = view;
  view->setParent(Content());
  view->setParentItem(Content());
  const int index = row.index();
  connect(view, &ComponentExt::DimensionsChanged, this,
          [this, index](ComponentExt* resized) { CheckSize(resized, index); });
  // The width comes before the content and the layout after it, so that SetPosition reads the
  // height of this record at this width.
  if (otherAxisFitMode == OtherAxisMode::UseScrollRectWidth) view->setWidth(RowWidth());
  view->Clear();
  view->SetupContent(row.data);
  LayOutNow(view);
  view->DidLayoutForContent();
  emit ViewSetupContentEvent(view);
  view->setPosition({static_cast<double>(m_left), -top});
}

// Needs a row that has a view. The listeners go before Clear, or emptying the view could reach
// CheckSize as a resize. With row.view reset, size() and position() answer from the stored values.
void ScrollListAdvancedVertical::ReturnView(ItemInfo& row) {
  BaseScrollItem* view = row.view;
  row.view = nullptr;
  view->ClearDimensionsChangedListeners();
  view->Clear();
  SceneObjectPool::Return(view);
}

// The rows below were placed by m_size, so an equal height needs no work. The row keeps its own
// top, hence index + 1: when row 3 grows, rows 0 to 3 keep their places and those from 4 on are
// placed again.
void ScrollListAdvancedVertical::CheckSize(ComponentExt* view, int index) {
  auto* item = qobject_cast<BaseScrollItem*>(view);
  if (!item || index >= static_cast<int>(m_listItemInfo.size())) return;
  const double height = item->Height();
  if (height == m_listItemInfo[index].m_size) return;
  // The rows below move at the next refresh.
  m_positionsValid = std::min(m_positionsValid, index + 1);
  emit ViewItemSizeChanged(index, height);
  RequestRefresh();
}

void ScrollListAdvancedVertical::UpdateContent() {
  if (!Content()) return;
  for (BaseScrollItem* view : SceneObjectExt::GetInterfacesInChildren<BaseScrollItem>(Content())) {
    const RowDataPtr data = view->Data();
    view->Clear();
    view->SetupContent(data);
    view->DidLayoutForContent();
    emit ViewSetupContentEvent(view);
  }
  // A view drawn again hears where it stands, as after any placing: a row may draw only its part in the window.
  if (!m_bStarted) return;
  for (int index = m_shownBegin; index < m_shownEnd; ++index) {
    const ItemInfo& row = m_listItemInfo[index];
    if (!row.view) continue;
    const double top = row.position();
    row.view->OnPositionUpdated(top, top - row.size(), m_lastScrollOffset, m_lastScrollOffset - height());
  }
}

void ScrollListAdvancedVertical::ForEachItemDo(const std::function<void(BaseScrollItem*)>& action) {
  if (!Content() || !action) return;
  for (BaseScrollItem* view : SceneObjectExt::GetInterfacesInChildren<BaseScrollItem>(Content())) action(view);
}

// Passes over a row cut by the window's top: with the top at -100, a row at -80 is skipped and one
// at -130 is returned. When no shown row starts at or below the top, as with one taller than the
// window, the last shown view is the answer.
BaseScrollItem* ScrollListAdvancedVertical::GetFirstVisibleItem() const {
  BaseScrollItem* last = nullptr;
  for (int index = m_shownBegin; index < m_shownEnd; ++index) {
    BaseScrollItem* view = m_listItemInfo[index].view;
    if (!view) continue;
    last = view;
    if (-view->y() <= m_lastScrollOffset) return view;
  }
  return last;
}

std::vector<BaseScrollItem*> ScrollListAdvancedVertical::ShownViews() const {
  std::vector<BaseScrollItem*> views;
  const int end = std::min(m_shownEnd, static_cast<int>(m_listItemInfo.size()));
  for (int index = std::max(m_shownBegin, 0); index < end; ++index) {
    if (BaseScrollItem* view = m_listItemInfo[index].view) views.push_back(view);
  }
  return views;
}

// Null also for a row outside the window, which has no view.
BaseScrollItem* ScrollListAdvancedVertical::GetViewItemForIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(m_listItemInfo.size())) return nullptr;
  return m_listItemInfo[index].view;
}

// Carried out at the end of the next refresh, when new records have their places. An index set
// before the list has started waits for the first refresh after the start.
void ScrollListAdvancedVertical::SetScrollToIndex(int index) {
  m_scrollToIndex = index;
  RequestRefresh();
}

}  // namespace kelvo
