#pragma once

#include <QColor>

#include "controls/button.h"
#include "controls/label.h"
#include "controls/lists/base_scroll_item.h"
#include "controls/lists/column_scroll_list.h"
#include "screens/chores/chore_chart_data.h"

namespace kelvo {

// One day of the chart's header: the day of the month and the weekday's initial over a shade that marks today and
// every second day, and the month's name where a month begins, which keeps to the left edge while its month shows.
// The header's first view carries the name of its month when that month began before it, so that the name still
// slides along after the view of the month's first day has gone to other days.
class ChoreChartDayHeaderItem : public BaseScrollItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(ChoreChartDayHeaderItemBase)
  Q_PROPERTY(kelvo::Label* month MEMBER Month REQUIRED)
  Q_PROPERTY(kelvo::Label* day MEMBER Day REQUIRED)
  Q_PROPERTY(kelvo::Label* weekDay MEMBER WeekDay REQUIRED)
  Q_PROPERTY(QColor shadeColor READ ShadeColor NOTIFY lookChanged)
  Q_PROPERTY(QColor textColor READ TextColor NOTIFY lookChanged)
  Q_PROPERTY(double monthShift READ MonthShift NOTIFY monthShiftChanged)
  // Whether the day is drawn: the header draws only the days in sight.
  Q_PROPERTY(bool inSight READ InSight NOTIFY inSightChanged)

 public:
  using BaseScrollItem::BaseScrollItem;

  QString ItemType() const override { return QStringLiteral("ChoreChartDayHeaderItem"); }
  const ChoreChartDayHeaderInfo* Info() const { return DataAs<ChoreChartDayHeaderInfo>(); }
  void DoScrollOffsetRange(double offset, double range) override;

  // Whether the view shows a month's name, which slides along.
  bool HasMonth() const { return m_hasMonth; }
  QColor ShadeColor() const { return m_shade; }
  QColor TextColor() const { return m_text; }
  double MonthShift() const { return m_monthShift; }
  bool InSight() const { return m_inSight; }
  void SetInSight(bool inSight);
  // Whether the view is the header's first, which names its month wherever that began.
  void SetLeads(bool leads);

  Label* Month = nullptr;
  Label* Day = nullptr;
  Label* WeekDay = nullptr;

 signals:
  void lookChanged();
  void monthShiftChanged();
  void inSightChanged();

 protected:
  void DoSetupContent() override;
  void DoClear() override;

 private:
  void ShowMonth();
  void SetMonthShift(double shift);

  QColor m_shade;
  QColor m_text;
  double m_monthShift = 0;
  bool m_hasMonth = false;
  bool m_inSight = false;
  bool m_leads = false;
};

// The chart's header: a day for each column, scrolled sideways by the user; the rows follow it. Only the days near
// sight have views.
class ChoreChartCalendarHeaderScrollList : public ColumnScrollList {
  Q_OBJECT
  QML_NAMED_ELEMENT(ChoreChartCalendarHeaderScrollListBase)

 public:
  using ColumnScrollList::ColumnScrollList;

 protected:
  // The first view names its month, every view that shows a name puts it where the scroll has it, and only the days
  // in sight are drawn, but for a day that shows a name, which slides along.
  void ViewsPlaced() override;
};

// A cell with a child's name running upwards, which a template may put in a layout as a column heading; a tap on it
// hands the child's key to its opener.
class ChoreChartCalendarHeader : public ComponentExt {
  Q_OBJECT
  QML_NAMED_ELEMENT(ChoreChartCalendarHeaderBase)
  Q_PROPERTY(kelvo::Label* nameText MEMBER NameText REQUIRED)
  Q_PROPERTY(kelvo::Button* button MEMBER ClickButton REQUIRED)
  Q_PROPERTY(int padding MEMBER Padding)
  // Along the name, which runs across the cell's height.
  Q_PROPERTY(double textLength READ TextLength NOTIFY textLengthChanged)

 public:
  static constexpr double kWidth = 90;

  explicit ChoreChartCalendarHeader(QQuickItem* parent = nullptr);

  void setAllowance(const Allowance& child, Callback<int> onClick);
  int AllowancePk() const { return m_allowancePk; }
  // How high the cell must be for the whole name.
  double getPreferredHeightFromText() const;
  double TextLength() const { return std::max(0.0, height() - 2 * Padding); }

  Label* NameText = nullptr;
  Button* ClickButton = nullptr;
  int Padding = 0;

 signals:
  void textLengthChanged();

 protected:
  void componentComplete() override;
  void OnRectDimensionsChange() override;

 private:
  int m_allowancePk = -1;
  Callback<int> m_OnClickBlock;
};

// The bracket over the days of the current pay period.
class ChoreChartPeriodBracket : public ComponentExt {
  Q_OBJECT
  QML_NAMED_ELEMENT(ChoreChartPeriodBracketBase)
  Q_PROPERTY(kelvo::Label* period MEMBER Period REQUIRED)

 public:
  using ComponentExt::ComponentExt;

  Label* Period = nullptr;
};

}  // namespace kelvo
