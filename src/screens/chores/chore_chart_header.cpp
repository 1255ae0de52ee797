/*
 * Fills the chart's day header and keeps month names sliding with the scroll. DoSetupContent gives
 * a day view its shade and texts; ViewsPlaced then walks the placed views, picks the leading one,
 * shifts the month names and decides which days are drawn. That order matters, since the leading
 * flag decides whether a view has a month name and the two later steps read that. A separate
 * heading cell shows a child's name and hands the child's key to a callback on a tap.
 */
#include "screens/chores/chore_chart_header.h"

#include <algorithm>
#include <cmath>

#include "screens/chores/chore_chart_rows.h"

namespace kelvo {

void ChoreChartDayHeaderItem::DoSetupContent() {
  const ChoreChartDayHeaderInfo* info = Info();
  if (!info) return;
  setImplicitWidth(info->ColumnWidth());
  setWidth(info->ColumnWidth());
  // Colours alternate by distance from today, not by column: with today at column 7, columns 6 and
  // 8 get ShadeAlt2, and 5 and 9 get ShadeAlt1.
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
  // `back` counts the columns to where the name starts. With columns 60 wide, the 10th at index 20
  // and x 1200 gives back 9, begins 660 and stays 2160, the left edge of the 26th; an offset of
  // 1230 then shifts the name by 30.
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

// The name runs upwards, so its width sets the height: 80 wide with a padding of 5 needs 90.
double ChoreChartCalendarHeader::getPreferredHeightFromText() const { return NameText->implicitWidth() + 2 * Padding; }

void ChoreChartCalendarHeader::OnRectDimensionsChange() {
  ComponentExt::OnRectDimensionsChange();
  emit textLengthChanged();
}

void ChoreChartCalendarHeaderScrollList::ViewsPlaced() {
  const std::vector<BaseScrollItem*> views = Items();
  // The content moves left as the header scrolls, so its negated x is the left edge in the views'
  // own coordinates.
  const double left = -Content()->x();
  const double right = left + Viewport()->width();
  for (size_t index = 0; index < views.size(); ++index) {
    auto* day = static_cast<ChoreChartDayHeaderItem*>(views[index]);
    day->SetLeads(index == 0);
    day->DoScrollOffsetRange(left, 0);
    day->SetInSight(day->HasMonth() || (day->x() + day->width() > left && day->x() < right));
  }
}

void ChoreChartDayHeaderItem::SetMonthShift(double shift) {
  if (std::exchange(m_monthShift, shift) != shift) emit monthShiftChanged();
}

void ChoreChartDayHeaderItem::SetInSight(bool inSight) {
  if (std::exchange(m_inSight, inSight) != inSight) emit inSightChanged();
}

}  // namespace kelvo
