#include "controls/day_of_week_selector.h"

#include <algorithm>

#include "controls/animation_helper.h"
#include "controls/input_blocker.h"
#include "model/profile_locale.h"
#include "platform/culture.h"
#include "platform/frame_loop.h"
#include "platform/log.h"
#include "platform/text_table.h"

namespace kelvo {
namespace {

// Lets the panel be seen to take the tap before it slides away.
constexpr double kWaitAfterTap = 0.2;

// The culture's week starts on Sunday, the picker's on Monday.
QStringList WeekFromMonday() {
  const QStringList names = ProfileLocale::DateTimeFormat().dayNames;
  QStringList week;
  for (int day = 1; day <= names.size(); ++day) week << names.at(day % names.size());
  return week;
}

}  // namespace

std::optional<QString> DayOfWeekSelector::SelectedDay() {
  Setup();
  if (_indexSelectDay < 0 || _indexSelectDay >= _dayOfWeeks.size()) return std::nullopt;
  return _dayOfWeeks.at(_indexSelectDay);
}

std::optional<QString> DayOfWeekSelector::NameOf(int weekday) {
  const QStringList week = WeekFromMonday();
  if (weekday < 0 || weekday >= week.size()) return std::nullopt;
  return week.at(weekday);
}

void DayOfWeekSelector::Setup() {
  if (std::exchange(_isSetupComplete, true)) return;
  SetLocalization();
  for (AbstractToggle* toggle : DaysOfWeekToggleGroup->Toggles()) {
    // A tap on the day that is on already picks it too.
    toggle->FireEventOnlyOnChange = false;
  }
  connect(DaysOfWeekToggleGroup, &AbstractToggleGroup::onToggleChanged, this,
          [this](int index) { OnDaySelect(index); });
}

void DayOfWeekSelector::SetLocalization() {
  Title->SetTextKey("PERIOD_SETUP_SCREEN_SELECT_DAY_WEEK");
  _dayOfWeeks = WeekFromMonday();
  const QList<AbstractToggle*>& toggles = DaysOfWeekToggleGroup->Toggles();
  if (toggles.size() != _dayOfWeeks.size()) return Log::Error("Wrong number of toggles in the group");
  for (qsizetype day = 0; day < toggles.size(); ++day) {
    if (auto* toggle = qobject_cast<ColoredToggle*>(toggles.at(day))) toggle->SetLabelText(_dayOfWeeks.at(day));
  }
}

void DayOfWeekSelector::SetCurrentOffsets(int weekday) {
  Setup();
  _indexSelectDay = weekday;
  const QList<AbstractToggle*>& toggles = DaysOfWeekToggleGroup->Toggles();
  if (weekday < 0 || weekday >= toggles.size()) return;
  m_presetting = true;
  DaysOfWeekToggleGroup->SetSelectedIndex(weekday);
  m_presetting = false;
}

void DayOfWeekSelector::Show(int weekday) {
  m_closing.Cancel();
  delete std::exchange(m_closingBlocker, nullptr);
  // Nothing shows as picked until something is: the group lights its first day by itself.
  m_presetting = true;
  for (AbstractToggle* toggle : DaysOfWeekToggleGroup->Toggles()) toggle->SetIsOn(false);
  m_presetting = false;
  SetCurrentOffsets(weekday);
  _respondToSelection = true;
  _isSelectComplete = false;
  setVisible(true);
  AnimationHelper::MoveInDownFromDown(WeekPanel, SHOW_TIME);
}

void DayOfWeekSelector::Hide() {
  m_closing.Cancel();
  delete std::exchange(m_closingBlocker, nullptr);
  setVisible(false);
}

void DayOfWeekSelector::itemChange(ItemChange change, const ItemChangeData& value) {
  ComponentExt::itemChange(change, value);
  if (change == ItemVisibleHasChanged && !value.boolValue) m_closing.Cancel();
}

void DayOfWeekSelector::OnRectDimensionsChange() {
  ComponentExt::OnRectDimensionsChange();
  // A phone that turns keeps the open panel against the bottom edge.
  if (isVisible() && !m_closing.IsRunning()) AnimationHelper::MoveInDownFromDown(WeekPanel, 0);
}

void DayOfWeekSelector::OnDaySelect(int index) {
  if (m_presetting || !_respondToSelection || m_closing.IsRunning()) return;
  _indexSelectDay = index;
  _isSelectComplete = true;
  Close(kWaitAfterTap);
}

void DayOfWeekSelector::Close(double wait) {
  if (!isVisible() || m_closing.IsRunning()) return;
  // A second tap on the way out would change the look of a pick that has been made.
  m_closingBlocker = InputBlocker::Over(this);
  AnimationHelper::MoveOutDownToDown(WeekPanel, HIDE_TIME);
  m_closing = FrameLoop::Instance().After(std::max(wait, HIDE_TIME), this, [this] {
    if (_isSelectComplete) {
      emit SuccessSelectEvent();
    } else {
      emit OutPanelSelectEvent();
    }
    Hide();
  });
}

}  // namespace kelvo
