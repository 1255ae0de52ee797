#include "screens/chores/chore_chart_header.h"

#include <QQuickWindow>
#include <QScopedValueRollback>
#include <algorithm>
#include <cmath>
#include <deque>

#include "controls/templates.h"

#include "screens/chores/chore_chart_rows.h"

namespace kelvo {

void ChoreChartDayHeaderItem::DoSetupContent() {
  const ChoreChartDayHeaderInfo* info = Info();
  if (!info) return;
  setImplicitWidth(info->ColumnWidth());
  setWidth(info->ColumnWidth());
  const int distance = std::abs(info->Index() - info->IndexToday());
  m_shade = distance == 0       ? ChoreChartColors::ShadeToday
            : distance % 2 == 1 ? ChoreChartColors::ShadeAlt2
                                : ChoreChartColors::ShadeAlt1;
  m_text = distance == 0       ? ChoreChartColors::HeaderTextToday
           : distance % 2 == 1 ? ChoreChartColors::HeaderText
                               : ChoreChartColors::HeaderTextAlt;
  emit lookChanged();
  const TQDate& date = info->Date();
  ShowMonth();
  Day->SetText(QString::number(date.Day()));
  WeekDay->SetText(date.WeekdayInitial());
}

void ChoreChartDayHeaderItem::ShowMonth() {
  const ChoreChartDayHeaderInfo* info = Info();
  m_hasMonth = info && (m_leads || info->Index() == 0 || info->Date().Day() == 1);
  if (m_hasMonth) {
    Month->SetText(info->Date().MonthName());
    SetMonthShift(0);
  } else {
    Month->SetText({});
  }
}

void ChoreChartDayHeaderItem::SetLeads(bool leads) {
  if (std::exchange(m_leads, leads) == leads) return;
  ShowMonth();
}

void ChoreChartDayHeaderItem::DoClear() {
  m_hasMonth = false;
  for (Label* label : {Month, Day, WeekDay}) label->SetText({});
}

// The name keeps to the left edge from its month's first column, or the chart's, on; it stays behind once it has
// come to the 26th, so that it never runs into the next month's name.
void ChoreChartDayHeaderItem::DoScrollOffsetRange(double offset, double) {
  // Called for every view after every scroll: most have nothing to do.
  if (!m_hasMonth) return;
  const ChoreChartDayHeaderInfo* info = Info();
  if (!info) return;
  const int back = std::min(info->Date().Day() - 1, info->Index());
  const double begins = x() - back * width();
  const double stays = begins + width() * (26 - (info->Date().Day() - back));
  SetMonthShift(std::min(std::max(offset, begins), stays) - x());
}

ChoreChartCalendarHeader::ChoreChartCalendarHeader(QQuickItem* parent) : ComponentExt(parent) {
  setImplicitWidth(kWidth);
}

void ChoreChartCalendarHeader::componentComplete() {
  ComponentExt::componentComplete();
  connect(ClickButton, &Button::Clicked, this, [this] { m_OnClickBlock(m_allowancePk); });
}

void ChoreChartCalendarHeader::setAllowance(const Allowance& child, Callback<int> onClick) {
  NameText->SetText(child.name);
  m_allowancePk = child.allowancepk;
  m_OnClickBlock = std::move(onClick);
}

double ChoreChartCalendarHeader::getPreferredHeightFromText() const { return NameText->implicitWidth() + 2 * Padding; }

void ChoreChartCalendarHeader::OnRectDimensionsChange() {
  ComponentExt::OnRectDimensionsChange();
  emit textLengthChanged();
}

ChoreChartCalendarHeaderScrollList::ChoreChartCalendarHeaderScrollList(QQuickItem* parent) : ScrollList(parent) {
  const auto pending = [this] { m_layoutPending = true; };
  connect(Content(), &QQuickItem::childrenChanged, this, pending);
  connect(Content(), &QQuickItem::heightChanged, this, pending);
  connect(this, &ScrollList::ValueChangedEvent, this, &ChoreChartCalendarHeaderScrollList::OnScrolled);
  connect(this, &ScrollList::SetupDataDoneEvent, this, &ChoreChartCalendarHeaderScrollList::OnFilled);
}

void ChoreChartCalendarHeaderScrollList::SetupDays(std::vector<RowDataPtr> days,
                                                   std::optional<std::pair<int, int>> soonInSight) {
  if (!std::exchange(m_baseKnown, true)) {
    m_baseLeft = Left();
    m_baseRight = Right();
  }
  m_days = std::move(days);
  m_dayToShow.reset();
  m_heldAt.reset();
  const int count = DayCount();
  std::pair<int, int> near{0, -1};
  if (count > 0 && soonInSight) {
    near = {std::clamp(soonInSight->first, 0, count - 1), std::clamp(soonInSight->second, 0, count - 1)};
    m_heldAt = Content()->x();
  } else if (count > 0) {
    const double width = Viewport()->width() > 0 ? Viewport()->width() : window() ? window()->width() : 0;
    near = DaysAcross(-Content()->x(), width);
  }
  m_first = near.first;
  m_filling = true;
  std::vector<RowDataPtr> shown;
  if (near.second >= near.first) shown.assign(m_days.begin() + near.first, m_days.begin() + near.second + 1);
  SetupData(std::move(shown), false, 0, 0);
}

void ChoreChartCalendarHeaderScrollList::OnFilled() {
  m_filling = false;
  SetRoom();
  ForcePendingLayout();
  if (const std::optional<int> day = std::exchange(m_dayToShow, std::nullopt)) return ShowDay(*day);
  if (!m_heldAt) FollowSight();
  Relabel();
}

void ChoreChartCalendarHeaderScrollList::OnScrolled() {
  if (m_heldAt && *m_heldAt != Content()->x()) m_heldAt.reset();
  FollowSight();
  Relabel();
}

double ChoreChartCalendarHeaderScrollList::Stride() const {
  const auto* info = m_days.empty() ? nullptr : dynamic_cast<const ChoreChartDayHeaderInfo*>(m_days.front().get());
  return (info ? info->ColumnWidth() : 0) + Spacing();
}

std::pair<int, int> ChoreChartCalendarHeaderScrollList::DaysAcross(double left, double width) const {
  const int last = DayCount() - 1;
  const double stride = Stride();
  if (stride <= 0 || width <= 0) return {0, last};
  const double from = (left - m_baseLeft) / stride;
  const double to = (left + width - m_baseLeft) / stride;
  const int first = std::clamp(static_cast<int>(std::floor(from)) - 1, 0, std::max(last, 0));
  return {first, std::clamp(static_cast<int>(std::ceil(to)), first, last)};
}

BaseScrollItem* ChoreChartCalendarHeaderScrollList::DayView(int index) {
  if (m_filling) return nullptr;
  const std::vector<BaseScrollItem*> views = Items();
  const int made = index - m_first;
  return made >= 0 && made < static_cast<int>(views.size()) ? views[made] : nullptr;
}

std::pair<int, int> ChoreChartCalendarHeaderScrollList::DaysWithViews() {
  return {m_first, m_first + static_cast<int>(Items().size()) - 1};
}

void ChoreChartCalendarHeaderScrollList::ShowDay(int index) {
  if (m_days.empty()) return;
  if (m_filling) {
    m_dayToShow = index;
    return;
  }
  m_heldAt.reset();
  index = std::clamp(index, 0, DayCount() - 1);
  const int shown = std::max(static_cast<int>(Items().size()), 2);
  if (index < m_first || index >= m_first + shown - 1) {
    const int first = std::clamp(index - 1, 0, std::max(DayCount() - shown, 0));
    MoveViews(first, std::min(first + shown - 1, DayCount() - 1));
  }
  SelectIndex(index - m_first, false);
  FollowSight();
  Relabel();
}

void ChoreChartCalendarHeaderScrollList::RedrawDays() {
  UpdateContent();
  Relabel();
}

void ChoreChartCalendarHeaderScrollList::FollowSight() {
  if (m_filling || m_heldAt || m_days.empty() || Viewport()->width() <= 0) return;
  const auto [first, last] = DaysAcross(-Content()->x(), Viewport()->width());
  MoveViews(first, last);
}

void ChoreChartCalendarHeaderScrollList::MoveViews(int first, int last) {
  std::vector<BaseScrollItem*> views = Items();
  const int had = m_first;
  if (first == had && last - first + 1 == static_cast<int>(views.size())) return;
  if (!ViewTemplate) return;
  const QScopedValueRollback moving(m_moving, true);
  // Views whose days stay keep them; the others, in their order, go over to the days that come.
  std::vector<BaseScrollItem*> next(static_cast<size_t>(last - first + 1), nullptr);
  std::deque<BaseScrollItem*> spare;
  for (int index = 0; index < static_cast<int>(views.size()); ++index) {
    const int day = had + index;
    if (day >= first && day <= last) {
      next[day - first] = views[index];
    } else {
      spare.push_back(views[index]);
    }
  }
  for (int index = 0; index < static_cast<int>(next.size()); ++index) {
    if (next[index]) continue;
    BaseScrollItem* view = nullptr;
    if (!spare.empty()) {
      // A view leaving the left end takes a day coming at the right end, and one leaving the right a day on the left.
      view = first > had ? spare.front() : spare.back();
      if (first > had) {
        spare.pop_front();
      } else {
        spare.pop_back();
      }
    } else {
      view = Templates::Make<BaseScrollItem>(ViewTemplate, Content());
      view->setObjectName(view->ItemType());
    }
    view->SetupContent(m_days[first + index]);
    next[index] = view;
  }
  for (BaseScrollItem* view : spare) QueueDestroy(view);
  for (size_t index = 1; index < next.size(); ++index) next[index]->stackAfter(next[index - 1]);
  m_first = first;
  SetRoom();
  m_layoutPending = true;
  RequestLayout();
  ForcePendingLayout();
}

// Every day is a column wide, so the days without views on each side keep that many columns free.
void ChoreChartCalendarHeaderScrollList::SetRoom() {
  const double stride = Stride();
  const int shown = static_cast<int>(Items().size());
  const int after = std::max(DayCount() - m_first - shown, 0);
  SetLeft(m_baseLeft + static_cast<int>(std::lround(m_first * stride)));
  SetRight(m_baseRight + static_cast<int>(std::lround(after * stride)));
}

// The first view names its month, and every view that shows a name puts it where the scroll has it.
void ChoreChartCalendarHeaderScrollList::Relabel() {
  if (m_filling) return;
  const std::vector<BaseScrollItem*> views = Items();
  const double offset = -Content()->x();
  for (size_t index = 0; index < views.size(); ++index) {
    auto* day = static_cast<ChoreChartDayHeaderItem*>(views[index]);
    day->SetLeads(index == 0);
    day->DoScrollOffsetRange(offset, 0);
  }
  DrawOnlyDaysInSight();
}

void ChoreChartCalendarHeaderScrollList::ForcePendingLayout() {
  if (!std::exchange(m_layoutPending, false)) return;
  ScrollList::ForcePendingLayout();
  if (!m_moving) DrawOnlyDaysInSight();
}

void ChoreChartCalendarHeaderScrollList::updatePolish() {
  ScrollList::updatePolish();
  if (!m_moving) DrawOnlyDaysInSight();
}

void ChoreChartCalendarHeaderScrollList::DrawOnlyDaysInSight() {
  const double left = -Content()->x();
  const double right = left + Viewport()->width();
  for (BaseScrollItem* view : Items()) {
    auto* day = static_cast<ChoreChartDayHeaderItem*>(view);
    day->SetInSight(day->HasMonth() || (view->x() + view->width() > left && view->x() < right));
  }
}

void ChoreChartCalendarHeaderScrollList::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  ScrollList::geometryChange(newGeometry, oldGeometry);
  m_layoutPending = true;
}

void ChoreChartDayHeaderItem::SetMonthShift(double shift) {
  if (std::exchange(m_monthShift, shift) != shift) emit monthShiftChanged();
}

void ChoreChartDayHeaderItem::SetInSight(bool inSight) {
  if (std::exchange(m_inSight, inSight) != inSight) emit inSightChanged();
}

}  // namespace kelvo
