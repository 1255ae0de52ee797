#include "screens/chores/chore_chart_header.h"

#include <algorithm>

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
  WeekDay->SetText(date.AbbreviatedWeekdayName().left(1));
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
}

void ChoreChartCalendarHeaderScrollList::ForcePendingLayout() {
  if (std::exchange(m_layoutPending, false)) ScrollList::ForcePendingLayout();
}

void ChoreChartCalendarHeaderScrollList::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  ScrollList::geometryChange(newGeometry, oldGeometry);
  m_layoutPending = true;
}

void ChoreChartDayHeaderItem::SetMonthShift(double shift) {
  if (std::exchange(m_monthShift, shift) != shift) emit monthShiftChanged();
}

}  // namespace kelvo
