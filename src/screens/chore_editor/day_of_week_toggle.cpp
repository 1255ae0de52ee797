/*
 * Shows one weekday's short name beside a toggle and passes each change on with the weekday last
 * given to setup.
 */
#include "screens/chore_editor/day_of_week_toggle.h"

#include "model/profile_locale.h"

namespace kelvo {

DayOfWeekToggle::DayOfWeekToggle(QQuickItem* parent) : QQuickItem(parent) {}

void DayOfWeekToggle::componentComplete() {
  QQuickItem::componentComplete();
  connect(toggle, &Toggle::onValueChanged, this, [this](bool on) { OnChanged(m_pyWeekday, on); });
}

// The names run from Sunday; our weekdays from Monday.
void DayOfWeekToggle::setup(int weekday) {
  m_pyWeekday = weekday;
  const QStringList names = ProfileLocale::AbbreviatedWeekDayNames();
  // Sunday, 6, wraps to name 0, while Monday, 0, takes name 1.
  const int index = weekday >= 6 ? 0 : weekday + 1;
  text->SetText(index < names.size() ? names[index] : QString());
}

}  // namespace kelvo
