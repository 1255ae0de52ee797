/*
 * Shows a row of equally wide columns while keeping views for only one unbroken stretch of them,
 * which starts at m_first. SetupColumns chooses the stretch and has the base list fill it;
 * OnFilled then lays it out. From there each scroll runs through FollowSight to MoveViews, which
 * hands views that left the stretch to the columns that enter it. SetRoom pads both sides for the
 * columns without views, so positions can be worked out from column numbers alone. While m_filling
 * is set, views are neither moved nor looked up, and a request to show a column waits.
 */
#include "controls/lists/column_scroll_list.h"

#include <QQuickWindow>
#include <QScopedValueRollback>
#include <algorithm>
#include <cmath>
#include <deque>

#include "controls/templates.h"

namespace kelvo {

ColumnScrollList::ColumnScrollList(QQuickItem* parent) : ScrollList(parent) {
  // Only marks the layout as stale; ForcePendingLayout does the work when it is next called.
  const auto pending = [this] { m_layoutPending = true; };
  connect(Content(), &QQuickItem::childrenChanged, this, pending);
  connect(Content(), &QQuickItem::heightChanged, this, pending);
  connect(this, &ScrollList::ValueChangedEvent, this, &ColumnScrollList::OnScrolled);
  connect(this, &ScrollList::SetupDataDoneEvent, this, &ColumnScrollList::OnFilled);
}

void ColumnScrollList::SetEdges(int left, int right) {
  if (m_edgeLeft == left && m_edgeRight == right) return;
  m_edgeLeft = left;
  m_edgeRight = right;
  // During a fill the new edges wait for OnFilled, which calls SetRoom itself.
  if (!m_filling) SetRoom();
}

// With `soonInSight`, those columns get the views and keep them until the content moves or a
// column is shown. Otherwise the columns now in sight get them, judged by the window's width while
// the viewport has none. With no columns the range stays 0 to -1 and nothing is filled.
void ColumnScrollList::SetupColumns(std::vector<RowDataPtr> columns, double columnWidth,
                                    std::optional<std::pair<int, int>> soonInSight) {
  m_columns = std::move(columns);
  m_columnWidth = columnWidth;
  m_toShow.reset();
  m_heldAt.reset();
  const int count = ColumnCount();
  std::pair<int, int> near{0, -1};
  if (count > 0 && soonInSight) {
    near = {std::clamp(soonInSight->first, 0, count - 1), std::clamp(soonInSight->second, 0, count - 1)};
    m_heldAt = Content()->x();
  } else if (count > 0) {
    const double width = Viewport()->width() > 0 ? Viewport()->width() : window() ? window()->width() : 0;
    near = ColumnsAcross(-Content()->x(), width);
  }
  m_first = near.first;
  m_filling = true;
  std::vector<RowDataPtr> shown;
  if (near.second >= near.first) shown.assign(m_columns.begin() + near.first, m_columns.begin() + near.second + 1);
  SetupData(std::move(shown), false, 0, 0);
}

void ColumnScrollList::OnFilled() {
  // Cleared first, because Show, FollowSight and Placed hold back while it is set.
  m_filling = false;
  SetRoom();
  ForcePendingLayout();
  // Emptied before it is carried out, so a waiting request runs once.
  if (const std::optional<ToShow> show = std::exchange(m_toShow, std::nullopt)) return Show(*show);
  if (!m_heldAt) FollowSight();
  Placed();
}

void ColumnScrollList::OnScrolled() {
  if (m_heldAt && *m_heldAt != Content()->x()) m_heldAt.reset();
  FollowSight();
  Placed();
}

double ColumnScrollList::Stride() const { return m_columnWidth + Spacing(); }

// With stride 100, left edge 20, `left` 250 and `width` 300, the sight runs from 2.3 to 5.3, which
// gives columns 2 to 5. At `left` 220 it runs from 2 to 5 and gives 2 to 4, since column 5 is only
// touched. Without a stride or width it gives every column.
std::pair<int, int> ColumnScrollList::ColumnsAcross(double left, double width) const {
  const int last = ColumnCount() - 1;
  const double stride = Stride();
  if (stride <= 0 || width <= 0) return {0, last};
  const double from = (left - m_edgeLeft) / stride;
  const double to = (left + width - m_edgeLeft) / stride;
  const int first = std::clamp(static_cast<int>(std::floor(from)), 0, std::max(last, 0));
  return {first, std::clamp(static_cast<int>(std::ceil(to)) - 1, first, last)};
}

// Null during a fill and for a column without a view. With m_first at 5, column 7 is the view at
// index 2.
BaseScrollItem* ColumnScrollList::ColumnView(int index) {
  if (m_filling) return nullptr;
  const std::vector<BaseScrollItem*> views = Items();
  const int made = index - m_first;
  return made >= 0 && made < static_cast<int>(views.size()) ? views[made] : nullptr;
}

std::pair<int, int> ColumnScrollList::ColumnsWithViews() {
  return {m_first, m_first + static_cast<int>(Items().size()) - 1};
}

// Where the snap stops at a column, worked out from the columns alone: the column needn't have a view yet.
double ColumnScrollList::ColumnTarget(int index) {
  const int count = ColumnCount();
  // The columns share the range evenly: of five, column 2 is at 2 / 4 = 0.5.
  if (AutoSnap == AutoSnapMethod::CenterSnap) return count > 1 ? static_cast<double>(index) / (count - 1) : 0;
  if (AutoSnap == AutoSnapMethod::TopLeftSnap) {
    const double range = ScrollRange();
    // With edge 20, stride 100 and a range of 1280, column 3 is at 320 / 1280 = 0.25. Late columns
    // can come out above 1.
    return range != 0 ? (m_edgeLeft + index * Stride()) / range : 0;
  }
  // Without either snap the target is the present position, so nothing moves.
  return NormalizedPosition();
}

// Here `index` counts from the first column that has a view.
double ColumnScrollList::SelectTarget(int index) { return ColumnTarget(m_first + index); }

void ColumnScrollList::ShowColumn(int index, bool animate) { Show({index, animate, true}); }

void ColumnScrollList::PlaceColumn(int index) { Show({index, false, false}); }

void ColumnScrollList::Show(const ToShow& show) {
  if (m_columns.empty()) return;
  if (m_filling) {
    // A later request during the same fill replaces this one.
    m_toShow = show;
    return;
  }
  m_heldAt.reset();
  const int index = std::clamp(show.index, 0, ColumnCount() - 1);
  if (ColumnCount() < 2) return;
  if (show.report) {
    SelectAt(m_columns[index], ColumnTarget(index), show.animate);
  } else {
    SetNormalizedPosition(std::clamp(ColumnTarget(index), 0.0, 1.0));
  }
  FollowSight();
  Placed();
}

void ColumnScrollList::RedrawColumns() {
  UpdateContent();
  Placed();
}

void ColumnScrollList::FollowSight() {
  // Without the width check, ColumnsAcross would answer with every column and each would get a
  // view.
  if (m_filling || m_heldAt || m_columns.empty() || Viewport()->width() <= 0) return;
  const auto [first, last] = ColumnsAcross(-Content()->x(), Viewport()->width());
  MoveViews(first, last);
}

// Going from columns 2 to 5 to columns 4 to 7, the views of 4 and 5 stay untouched and those of 2
// and 3 are refilled for 6 and 7.
void ColumnScrollList::MoveViews(int first, int last) {
  const std::vector<BaseScrollItem*> views = Items();
  const int had = m_first;
  if (first == had && last - first + 1 == static_cast<int>(views.size())) return;
  if (!ViewTemplate) return;
  // Keeps Placed quiet while views are half moved; FollowSight's callers call it afterwards.
  const QScopedValueRollback moving(m_moving, true);
  // Views whose columns stay keep them; the others, in their order, go over to the columns that come.
  std::vector<BaseScrollItem*> next(static_cast<size_t>(last - first + 1), nullptr);
  std::deque<BaseScrollItem*> spare;
  for (int index = 0; index < static_cast<int>(views.size()); ++index) {
    const int column = had + index;
    if (column >= first && column <= last) {
      next[column - first] = views[index];
    } else {
      spare.push_back(views[index]);
    }
  }
  for (int index = 0; index < static_cast<int>(next.size()); ++index) {
    if (next[index]) continue;
    BaseScrollItem* view = nullptr;
    if (spare.empty()) {
      view = Templates::Make<BaseScrollItem>(ViewTemplate, Content());
      view->setObjectName(view->ItemType());
    } else if (first > had) {
      // Views leave at the left end and come back at the right, or the other way round.
      view = spare.front();
      spare.pop_front();
    } else {
      view = spare.back();
      spare.pop_back();
    }
    view->SetupContent(m_columns[first + index]);
    next[index] = view;
  }
  // Left over when the new stretch is shorter than the old one.
  for (BaseScrollItem* view : spare) QueueDestroy(view);
  // Puts the child order back into column order, since a reused view still has its old place among
  // its siblings.
  for (size_t index = 1; index < next.size(); ++index) next[index]->stackAfter(next[index - 1]);
  // Must be set before SetRoom, which measures both sides from it.
  m_first = first;
  SetRoom();
  m_layoutPending = true;
  RequestLayout();
  ForcePendingLayout();
}

// The columns without views on each side keep their room free.
void ColumnScrollList::SetRoom() {
  // With 20 columns, stride 100, m_first 4 and 5 views, 400 is added on the left and 11 * 100 =
  // 1100 on the right. The whole product is rounded rather than the stride, so fractions don't add
  // up.
  const double stride = Stride();
  const int shown = static_cast<int>(Items().size());
  const int after = std::max(ColumnCount() - m_first - shown, 0);
  SetLeft(m_edgeLeft + static_cast<int>(std::lround(m_first * stride)));
  SetRight(m_edgeRight + static_cast<int>(std::lround(after * stride)));
}

void ColumnScrollList::Placed() {
  if (!m_filling && !m_moving) ViewsPlaced();
}

void ColumnScrollList::ForcePendingLayout() {
  // The mark is cleared before the layout runs, so a change made during it marks the layout stale
  // again.
  if (!std::exchange(m_layoutPending, false)) return;
  ScrollList::ForcePendingLayout();
  Placed();
}

void ColumnScrollList::updatePolish() {
  ScrollList::updatePolish();
  Placed();
}

void ColumnScrollList::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  ScrollList::geometryChange(newGeometry, oldGeometry);
  m_layoutPending = true;
}

}  // namespace kelvo
