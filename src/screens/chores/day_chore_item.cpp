/*
 * Turns a DayChoreInfo row into the look of one tile and passes clicks back to the row's own
 * action with its date. Colours and arrow share one signal, lookChanged, so QML reads them all
 * again when either changes.
 */
#include "screens/chores/day_chore_item.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "controls/theme.h"
#include "platform/text_table.h"

namespace kelvo {

DayChoreItem::DayChoreItem(QQuickItem* parent) : BaseScrollItem(parent) {}

void DayChoreItem::componentComplete() {
  BaseScrollItem::componentComplete();
  // The row is looked up at the click, not captured, so one connection serves whichever row the
  // cell holds by then.
  connect(Button, &Button::Clicked, this, [this] {
    if (const auto* info = DataAs<DayChoreInfo>()) info->ActionOnClick(info->Date);
  });
}

void DayChoreItem::DoSetupContent() {
  const auto* info = DataAs<DayChoreInfo>();
  if (!info) return;
  m_color =
      info->HasChores ? (info->IsToday ? s_active_today : s_active) : (info->IsToday ? s_inactive_today : s_inactive);
  // White would read at less than 2 to 1 on the light grey.
  m_words = info->HasChores ? Theme::Text_On_Dark : Theme::Outline;
  Weekday->SetText(info->IsToday ? Tr("CHORES_SCREEN_TODAY") : info->Date.AbbreviatedWeekdayName());
  Month->SetText(info->MonthName);
  Day->SetText(info->DayOfMonth);
  Button->SetText(info->Date.ToLocaleLongDateString());
  emit lookChanged();
}

// Half a cosine wave: distance 0 gives 1, 0.5 or -0.5 gives 0.5, and 1 or more gives 0.
double DayChoreItem::ArrowFor(double distance) {
  return std::cos(std::min(std::abs(distance), 1.0) * std::numbers::pi) * 0.5 + 0.5;
}

void DayChoreItem::Centered(double arrow) {
  if (m_arrow == arrow) return;
  m_arrow = arrow;
  emit lookChanged();
}

std::vector<DayChoreItem*> ChoreDayScrollList::Days() {
  std::vector<DayChoreItem*> days;
  for (BaseScrollItem* item : Items()) {
    if (auto* day = qobject_cast<DayChoreItem*>(item)) days.push_back(day);
  }
  return days;
}

}  // namespace kelvo
