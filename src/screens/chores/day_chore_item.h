#pragma once

#include <QColor>

#include "controls/button.h"
#include "controls/label.h"
#include "controls/lists/base_scroll_item.h"
#include "controls/lists/column_scroll_list.h"
#include "model/tq_date.h"
#include "platform/callback.h"

namespace kelvo {

// One day of the strip above a child's chores.
struct DayChoreInfo : RowRecord<DayChoreInfo> {
  bool IsToday = false;
  QString MonthName;
  QString DayOfMonth;
  bool HasChores = false;
  TQDate Date;
  Callback<const TQDate&> ActionOnClick;

  bool operator==(const DayChoreInfo& other) const {
    return IsToday == other.IsToday && MonthName == other.MonthName && DayOfMonth == other.DayOfMonth &&
           HasChores == other.HasChores && Date == other.Date;
  }
};

// A day of the strip: weekday, day and month on a tile coloured by whether the day has chores, with an arrow that
// slides out below the tile as it nears the middle of the strip.
class DayChoreItem : public BaseScrollItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(DayChoreItemBase)
  Q_PROPERTY(kelvo::Label* weekday MEMBER Weekday REQUIRED)
  Q_PROPERTY(kelvo::Label* month MEMBER Month REQUIRED)
  Q_PROPERTY(kelvo::Label* day MEMBER Day REQUIRED)
  Q_PROPERTY(kelvo::Button* button MEMBER Button REQUIRED)
  Q_PROPERTY(QColor cellColor READ CellColor NOTIFY lookChanged)
  // The colour of the tile's words: white on the teal of a day with chores, dark on the grey of one without.
  Q_PROPERTY(QColor wordColor READ WordColor NOTIFY lookChanged)
  // 1 when the day stands in the middle of the strip, 0 a whole day or more away: how far the arrow shows.
  Q_PROPERTY(double arrow READ Arrow NOTIFY lookChanged)

 public:
  static constexpr QColor s_active_today{16, 128, 128};
  static constexpr QColor s_active{0, 146, 147};
  static constexpr QColor s_inactive_today{176, 176, 176};
  static constexpr QColor s_inactive{196, 196, 196};

  explicit DayChoreItem(QQuickItem* parent = nullptr);

  QString ItemType() const override { return QStringLiteral("DayChoreItem"); }
  QColor CellColor() const { return m_color; }
  QColor WordColor() const { return m_words; }
  double Arrow() const { return m_arrow; }
  // The arrow for a cell `distance` from the middle of the strip, in cell widths.
  static double ArrowFor(double distance);
  void Centered(double arrow);

  Label* Weekday = nullptr;
  Label* Month = nullptr;
  Label* Day = nullptr;
  kelvo::Button* Button = nullptr;

 signals:
  void lookChanged();

 protected:
  void componentComplete() override;
  void DoSetupContent() override;

 private:
  QColor m_color = s_inactive;
  QColor m_words;
  double m_arrow = 0;
};

// The strip of days, which scrolls sideways and stops with a day in its middle. Only the days near sight have views.
class ChoreDayScrollList : public ColumnScrollList {
  Q_OBJECT
  QML_NAMED_ELEMENT(ChoreDayScrollListBase)

 public:
  using ColumnScrollList::ColumnScrollList;

  std::vector<DayChoreItem*> Days();
};

}  // namespace kelvo
