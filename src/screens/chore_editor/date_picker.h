#pragma once

#include <QQuickItem>

#include "model/tq_date.h"
#include "platform/frame_loop.h"

namespace kelvo {

// A month of days to pick one from, with buttons to the months before and after. Weeks start on the first weekday it
// is given, Monday unless told otherwise. Setting the date from code tells nobody; a tap raises DaySelected.
class DatePicker : public QQuickItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(DatePickerBase)
  Q_PROPERTY(QString monthTitle READ MonthTitle NOTIFY shownChanged)
  Q_PROPERTY(QStringList weekdayNames READ WeekdayNames NOTIFY shownChanged)
  // 42 cells, six weeks from the first weekday on or before the 1st; empty texts for days of other months.
  Q_PROPERTY(QStringList cells READ Cells NOTIFY shownChanged)
  Q_PROPERTY(int selectedCell READ SelectedCell NOTIFY shownChanged)
  Q_PROPERTY(int todayCell READ TodayCell NOTIFY shownChanged)
  // How many of the cells the template makes: none until the picker first shows, as it often never does.
  Q_PROPERTY(int cellCount READ CellCount NOTIFY cellCountChanged)

 public:
  explicit DatePicker(QQuickItem* parent = nullptr);

  void SetSelectedDate(const TQDate& date);
  const TQDate& SelectedDate() const { return m_selected; }
  void SetToday(const TQDate& today);
  // Monday = 0 to Sunday = 6, as a chore's first weekday.
  void SetFirstWeekday(int weekday);

  QString MonthTitle() const;
  // None until the picker has first been shown, as its cells.
  QStringList WeekdayNames() const;
  QStringList Cells() const { return m_cells; }
  int SelectedCell() const { return CellOf(m_selected); }
  int TodayCell() const { return CellOf(m_today); }
  int CellCount() const { return m_hasCells ? kCells : 0; }

  Q_INVOKABLE void PreviousMonth() { ShowMonth(m_month.AddMonths(-1)); }
  Q_INVOKABLE void NextMonth() { ShowMonth(m_month.AddMonths(1)); }
  Q_INVOKABLE void PickCell(int cell);

 signals:
  // As "yyyy-MM-dd".
  void DaySelected(const QString& isoDate);
  void shownChanged();
  void cellCountChanged();

 protected:
  void componentComplete() override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;

 private:
  static constexpr int kCells = 42;

  void MakeCellsOnceShown();
  void ShowMonth(const TQDate& anyDay);
  void FillCells();
  int Lead() const;
  TQDate FirstCell() const;
  int CellOf(const TQDate& date) const;

  // The 1st of the month shown.
  TQDate m_month;
  TQDate m_selected;
  TQDate m_today;
  int m_firstWeekday = 0;
  QStringList m_cells;
  bool m_hasCells = false;
  Routine m_firstLook;
};

}  // namespace kelvo
