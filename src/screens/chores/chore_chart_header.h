#pragma once

#include <QColor>
#include <deque>

#include "controls/button.h"
#include "controls/label.h"
#include "controls/lists/base_scroll_item.h"
#include "controls/lists/scroll_list.h"
#include "platform/frame_loop.h"
#include "screens/chores/chore_chart_data.h"

namespace kelvo {

// One day of the chart's header: the day of the month and the weekday's initial over a shade that marks today and
// every second day, and the month's name where a month begins, which keeps to the left edge while its month shows.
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

  // Whether a month begins here, so that its name slides along.
  bool HasMonth() const { return m_hasMonth; }
  QColor ShadeColor() const { return m_shade; }
  QColor TextColor() const { return m_text; }
  double MonthShift() const { return m_monthShift; }
  bool InSight() const { return m_inSight; }
  void SetInSight(bool inSight);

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
  void SetMonthShift(double shift);

  QColor m_shade;
  QColor m_text;
  double m_monthShift = 0;
  bool m_hasMonth = false;
  bool m_inSight = false;
};

// The chart's header: a day for each column, scrolled sideways by the user; the rows follow it.
class ChoreChartCalendarHeaderScrollList : public ScrollList {
  Q_OBJECT
  QML_NAMED_ELEMENT(ChoreChartCalendarHeaderScrollListBase)

 public:
  explicit ChoreChartCalendarHeaderScrollList(QQuickItem* parent = nullptr);

  // Hands the header its days. On a first fill only the days from `firstInSight` to `lastInSight` are made in the next
  // frame, and the others `perFrame` at a time in the frames after, nearest first: the room they will take is kept
  // free, so the days in sight stand where they belong from the start. A refill gives the views there are their new
  // days at once. SetupDataDoneEvent tells that the days in sight have views, DaysMadeEvent that every day has one.
  void SetupDays(std::vector<RowDataPtr> days, int firstInSight, int lastInSight, int perFrame);
  // The view of a day, or null while it is still to be made.
  BaseScrollItem* DayView(int index);
  // The room before the first day, without what is kept for days still to be made.
  int DaysLeft() const { return m_before.empty() ? Left() : m_baseLeft; }
  // Puts a day at the left edge, making the days before it first if they are still missing.
  void ShowDay(int index);

 signals:
  void DaysMadeEvent();

 protected:
  // Every day is a column wide, so the header has something to lay out only once it has new days or a new size; a
  // sideways scroll, which reads the header's extent twice, then doesn't walk through all of its days.
  void ForcePendingLayout() override;
  void DoSetup() override { m_layoutPending = true; }
  void updatePolish() override;

  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  // Days out of sight are not drawn, so that neither drawing nor a sideways scroll passes over every day of the chart.
  // They keep their places, which the header's layout of all its days needs.
  // A day on which a month begins always is: its month's name slides along to the left edge while the month shows.
  void DrawOnlyDaysInSight();
  void MakeMissingDays(size_t count);
  void MakeEarlierDay();
  void MakeLaterDay();
  void SetMissingRoom();
  int MissingBefore() const { return static_cast<int>(m_before.size()); }

  bool m_layoutPending = true;
  // The days on either side of those in sight that still have no views, in their order, and the paddings the header
  // has without them.
  std::vector<RowDataPtr> m_before;
  std::deque<RowDataPtr> m_after;
  int m_baseLeft = 0;
  int m_baseRight = 0;
  int m_perFrame = 1;
  Routine m_makeMissing;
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
