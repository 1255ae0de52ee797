#include "screens/chores/chore_chart_header.h"

#include <algorithm>
#include <cmath>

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
  m_hasMonth = info->Index() == 0 || date.Day() == 1;
  if (m_hasMonth) {
    Month->SetText(date.MonthName());
    SetMonthShift(0);
  } else {
    Month->SetText({});
  }
  Day->SetText(QString::number(date.Day()));
  WeekDay->SetText(date.WeekdayInitial());
}

void ChoreChartDayHeaderItem::DoClear() {
  m_hasMonth = false;
  for (Label* label : {Month, Day, WeekDay}) label->SetText({});
}

void ChoreChartDayHeaderItem::DoScrollOffsetRange(double offset, double) {
  // Called for every day after every scroll: most days have nothing to do.
  if (!m_hasMonth) return;
  const ChoreChartDayHeaderInfo* info = Info();
  if (!info) return;
  double shift = x() < offset ? offset - x() : 0;
  shift = std::min(shift, width() * (26 - info->Date().Day()));
  SetMonthShift(shift);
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
  connect(this, &ScrollList::ValueChangedEvent, this, &ChoreChartCalendarHeaderScrollList::DrawOnlyDaysInSight);
  connect(this, &ScrollList::SetupDataDoneEvent, this, [this] {
    if (m_before.empty() && m_after.empty()) return emit DaysMadeEvent();
    m_makeMissing = FrameLoop::Instance().EachFrame(this, [this] {
      MakeMissingDays(static_cast<size_t>(m_perFrame));
      if (!m_before.empty() || !m_after.empty()) return true;
      emit DaysMadeEvent();
      return false;
    });
  });
}

void ChoreChartCalendarHeaderScrollList::SetupDays(std::vector<RowDataPtr> days, int firstInSight, int lastInSight,
                                                   int perFrame) {
  m_makeMissing.Cancel();
  if (!m_before.empty() || !m_after.empty()) {
    m_before.clear();
    m_after.clear();
    SetLeft(m_baseLeft);
    SetRight(m_baseRight);
  }
  m_baseLeft = Left();
  m_baseRight = Right();
  m_perFrame = std::max(perFrame, 1);
  const int count = static_cast<int>(days.size());
  const int first = std::clamp(firstInSight, 0, count);
  const int last = std::clamp(lastInSight, first, count - 1);
  if (count > 0 && (first > 0 || last < count - 1) && Items().empty()) {
    m_before.assign(days.begin(), days.begin() + first);
    m_after.assign(days.begin() + last + 1, days.end());
    days = std::vector<RowDataPtr>(days.begin() + first, days.begin() + last + 1);
    SetMissingRoom();
  }
  SetupData(std::move(days), false, 0, 0);
}

BaseScrollItem* ChoreChartCalendarHeaderScrollList::DayView(int index) {
  const std::vector<BaseScrollItem*> views = Items();
  const int made = index - MissingBefore();
  return made >= 0 && made < static_cast<int>(views.size()) ? views[made] : nullptr;
}

void ChoreChartCalendarHeaderScrollList::ShowDay(int index) {
  index = std::max(index, 0);
  if (index < MissingBefore()) {
    while (!m_before.empty()) MakeEarlierDay();
    SetMissingRoom();
    RequestLayout();
  }
  SelectIndex(index - MissingBefore(), false);
}

// Nearest the days in sight first: a day after them, then one before, in turn.
void ChoreChartCalendarHeaderScrollList::MakeMissingDays(size_t count) {
  if (!ViewTemplate) {
    m_before.clear();
    m_after.clear();
  }
  for (size_t made = 0; made < count && (!m_before.empty() || !m_after.empty()); ++made) {
    if (!m_after.empty() && (made % 2 == 0 || m_before.empty())) {
      MakeLaterDay();
    } else {
      MakeEarlierDay();
    }
  }
  SetMissingRoom();
  RequestLayout();
}

void ChoreChartCalendarHeaderScrollList::MakeEarlierDay() {
  const std::vector<BaseScrollItem*> views = Items();
  auto* view = Templates::Make<BaseScrollItem>(ViewTemplate, Content());
  view->setObjectName(view->ItemType());
  if (!views.empty()) view->stackBefore(views.front());
  view->SetupContent(m_before.back());
  m_before.pop_back();
}

void ChoreChartCalendarHeaderScrollList::MakeLaterDay() {
  auto* view = Templates::Make<BaseScrollItem>(ViewTemplate, Content());
  view->setObjectName(view->ItemType());
  view->SetupContent(m_after.front());
  m_after.pop_front();
}

// Every day is a column wide, so the missing days on each side keep that many columns free.
void ChoreChartCalendarHeaderScrollList::SetMissingRoom() {
  const auto room = [this](size_t days, const RowDataPtr& day) {
    const auto* info = dynamic_cast<const ChoreChartDayHeaderInfo*>(day.get());
    const double width = info ? info->ColumnWidth() : 0;
    return static_cast<int>(std::lround(static_cast<double>(days) * (width + Spacing())));
  };
  SetLeft(m_baseLeft + (m_before.empty() ? 0 : room(m_before.size(), m_before.front())));
  SetRight(m_baseRight + (m_after.empty() ? 0 : room(m_after.size(), m_after.front())));
}

void ChoreChartCalendarHeaderScrollList::ForcePendingLayout() {
  if (!std::exchange(m_layoutPending, false)) return;
  ScrollList::ForcePendingLayout();
  DrawOnlyDaysInSight();
}

void ChoreChartCalendarHeaderScrollList::updatePolish() {
  ScrollList::updatePolish();
  DrawOnlyDaysInSight();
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
