#include "screens/chore_editor/date_picker.h"

#include "model/profile_locale.h"
#include "platform/culture.h"

namespace kelvo {

DatePicker::DatePicker(QQuickItem* parent) : QQuickItem(parent) {
  m_today = m_selected = TQDate(2000, 1, 1);
  ShowMonth(m_selected);
}

void DatePicker::componentComplete() {
  QQuickItem::componentComplete();
  // Whether it shows is settled once the screen around it has been set up.
  m_firstLook = FrameLoop::Instance().NextFrame(this, [this] { MakeCellsOnceShown(); });
}

void DatePicker::itemChange(ItemChange change, const ItemChangeData& value) {
  QQuickItem::itemChange(change, value);
  if (change == ItemVisibleHasChanged && value.boolValue) MakeCellsOnceShown();
}

void DatePicker::MakeCellsOnceShown() {
  if (m_hasCells || !isVisible()) return;
  m_hasCells = true;
  emit cellCountChanged();
  emit shownChanged();
}

void DatePicker::SetSelectedDate(const TQDate& date) {
  const TQDate month(date.Year(), date.Month(), 1);
  if (date == m_selected && month == m_month) return;
  m_selected = date;
  ShowMonth(date);
}

void DatePicker::SetToday(const TQDate& today) {
  if (today == m_today) return;
  m_today = today;
  emit shownChanged();
}

void DatePicker::ShowMonth(const TQDate& anyDay) {
  m_month = TQDate(anyDay.Year(), anyDay.Month(), 1);
  FillCells();
}

void DatePicker::SetFirstWeekday(int weekday) {
  weekday = ((weekday % 7) + 7) % 7;
  if (weekday == m_firstWeekday) return;
  m_firstWeekday = weekday;
  FillCells();
}

// Every cell's template reads the list, so it is worked out once for each month shown.
void DatePicker::FillCells() {
  m_cells.clear();
  const TQDate first = FirstCell();
  for (int i = 0; i < kCells; ++i) {
    const TQDate day = first.AddDays(i);
    m_cells << (day.Month() == m_month.Month() ? QString::number(day.Day()) : QString());
  }
  // Hidden, nothing reads it until the cells are made.
  if (m_hasCells) emit shownChanged();
}

// As the culture writes a month of a year: "September 2024", "2024年9月".
QString DatePicker::MonthTitle() const {
  return ProfileLocale::SelectedCulture().FormatDate(m_month.ToQDate(),
                                                     ProfileLocale::DateTimeFormat().yearMonthPattern);
}

QStringList DatePicker::WeekdayNames() const {
  QStringList names;
  // Their labels are made with the cells.
  if (!m_hasCells) return names;
  // 3 January 2000 was a Monday.
  for (int i = 0; i < 7; ++i) names << TQDate(2000, 1, 3 + m_firstWeekday + i).AbbreviatedWeekdayName();
  return names;
}

// How many days of the month's first week come before the 1st.
int DatePicker::Lead() const { return (m_month.WireWeekday() - m_firstWeekday + 7) % 7; }

TQDate DatePicker::FirstCell() const { return m_month.AddDays(-Lead()); }

int DatePicker::CellOf(const TQDate& date) const {
  if (date.Year() != m_month.Year() || date.Month() != m_month.Month()) return -1;
  return Lead() + date.Day() - 1;
}

void DatePicker::PickCell(int cell) {
  const TQDate day = FirstCell().AddDays(cell);
  if (cell < 0 || cell >= kCells || day.Month() != m_month.Month()) return;
  m_selected = day;
  emit shownChanged();
  emit DaySelected(day.ToIsoDateString());
}

}  // namespace kelvo
