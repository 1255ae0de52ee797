#include "screens/chores/chore_chart_header.h"

#include <algorithm>

#include "screens/chores/chore_chart_rows.h"

namespace kelvo {

void ChoreChartDayHeaderItem::DoSetupContent() {
  const ChoreChartDayHeaderInfo* info = Info();
  if (!info) return;
  const int distance = std::abs(info->Index() - info->IndexToday());
  m_shade = distance == 0       ? ChoreChartColors::ShadeToday
            : distance % 2 == 1 ? ChoreChartColors::ShadeAlt2
                                : ChoreChartColors::ShadeAlt1;
  m_text = distance == 0       ? ChoreChartColors::HeaderTextToday
           : distance % 2 == 1 ? ChoreChartColors::HeaderText
                               : ChoreChartColors::HeaderTextAlt;
  emit lookChanged();
  const TQDate& date = info->Date();
  if (info->Index() == 0 || date.Day() == 1) {
    Month->SetText(date.MonthName());
    SetMonthShift(0);
  } else {
    Month->SetText({});
  }
  Day->SetText(QString::number(date.Day()));
  WeekDay->SetText(date.AbbreviatedWeekdayName().left(1));
}

void ChoreChartDayHeaderItem::DoClear() {
  for (Label* label : {Month, Day, WeekDay}) label->SetText({});
}

void ChoreChartDayHeaderItem::DoScrollOffsetRange(double offset, double) {
  const ChoreChartDayHeaderInfo* info = Info();
  if (!info || Month->Text().isEmpty()) return;
  double shift = x() < offset ? offset - x() : 0;
  shift = std::min(shift, width() * (26 - info->Date().Day()));
  SetMonthShift(shift);
}

void ChoreChartDayHeaderItem::SetMonthShift(double shift) {
  if (std::exchange(m_monthShift, shift) != shift) emit monthShiftChanged();
}

}  // namespace kelvo
