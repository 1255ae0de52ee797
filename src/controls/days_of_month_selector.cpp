/*
 * Builds one toggle per day and reads the pick straight from those toggles, then slides the panel
 * in and out with a tween on this item. Show presets the toggles and moves the panel up. Save and
 * SmoothHide both end in Close, which blocks input, slides the panel down, emits one of two
 * signals depending on _isSaveComplete, and then hides.
 */
#include "controls/days_of_month_selector.h"

#include <algorithm>

#include "controls/input_blocker.h"
#include "controls/templates.h"
#include "controls/tq_tween.h"

namespace kelvo {

// A toggle's position in the list is its offset, so the result is ascending and free of
// duplicates. It is empty until Setup has made the toggles.
std::vector<int> DaysOfMonthSelector::Offsets() const {
  std::vector<int> offsets;
  for (int day = 0; day < static_cast<int>(_daysToogle.size()); ++day) {
    if (_daysToogle[day]->IsOn()) offsets.push_back(day);
  }
  return offsets;
}

// Walks the days rather than the offsets, which sorts them, merges duplicates and drops what is
// out of range: {27, 0, 0, 40} gives "1, 28".
QString DaysOfMonthSelector::DaysText(const std::vector<int>& offsets) {
  QStringList days;
  for (int day = 0; day < kDays; ++day) {
    if (std::ranges::find(offsets, day) != offsets.end()) days << QString::number(day + 1);
  }
  return days.join(", ");
}

void DaysOfMonthSelector::Setup() {
  SetLocalization();
  // Texts are set again on every call, but the toggles and connections are made only once.
  if (std::exchange(_isSetup, true)) return;
  for (int day = 1; day <= kDays; ++day) {
    auto* toggle = Templates::Make<Toggle>(BtnDayOfMonthTemplate, ButtonsContainer);
    connect(toggle, &Toggle::onValueChanged, this, &DaysOfMonthSelector::MarkChanged);
    toggle->SetText(QString::number(day));
    _daysToogle.push_back(toggle);
  }
  connect(SaveButton, &Button::Clicked, this, &DaysOfMonthSelector::OnSaveButtonClick);
  LayOutNow(MonthPanel);
}

void DaysOfMonthSelector::SetLocalization() {
  Title->SetTextKey("PERIOD_SETUP_SCREEN_SELECT_DAYS_MONTH");
  SaveButton->SetTextKey("PERIOD_SETUP_SCREEN_SAVE");
}

void DaysOfMonthSelector::SetCurrentOffsets(const std::vector<int>& offsets) {
  Setup();
  for (int day = 0; day < static_cast<int>(_daysToogle.size()); ++day) {
    _daysToogle[day]->Set(std::ranges::find(offsets, day) != offsets.end(), false);
  }
}

void DaysOfMonthSelector::Show(const std::vector<int>& offsets) {
  // Stops a slide still on its way out, whose completion would hide the panel again. The blocker
  // goes too, because Close and Save do nothing while one exists.
  TQTween::RemoveAll(this);
  delete std::exchange(m_closingBlocker, nullptr);
  _isSaveComplete = false;
  SetCurrentOffsets(offsets);
  SetLowered(1);
  setVisible(true);
  TQTween::Tween(this, 0, kSlideSeconds)
      .OnUpdate([this](double eased) { SetLowered(1 - std::clamp(eased, 0.0, 1.0)); })
      .OnComplete([this] { SetLowered(0); });
}

void DaysOfMonthSelector::Hide() {
  TQTween::RemoveAll(this);
  delete std::exchange(m_closingBlocker, nullptr);
  setVisible(false);
}

void DaysOfMonthSelector::OnSaveButtonClick() {
  // A close already under way keeps the outcome it started with.
  if (m_closingBlocker) return;
  _isSaveComplete = true;
  Close();
}

void DaysOfMonthSelector::MarkChanged(bool on) {
  // Only switching off can empty the pick. Day 1 then steps in: with just 15 picked, tapping 15
  // leaves "1".
  if (!on && std::ranges::none_of(_daysToogle, &Toggle::IsOn)) _daysToogle.front()->Set(true, true);
  emit SelectedChangeEvent();
}

void DaysOfMonthSelector::Close() {
  if (!isVisible() || m_closingBlocker) return;
  // Whatever is tapped on the way out would be lost, so nothing is.
  m_closingBlocker = InputBlocker::Over(this);
  TQTween::RemoveAll(this);
  TQTween::Tween(this, 0, kSlideSeconds)
      .OnUpdate([this](double eased) { SetLowered(std::clamp(eased, 0.0, 1.0)); })
      .OnComplete([this] {
        SetLowered(1);
        if (_isSaveComplete) {
          emit SaveSelectEvent();
        } else {
          emit OutPanelSelectEvent();
        }
        Hide();
      });
}

void DaysOfMonthSelector::OnRectDimensionsChange() {
  ComponentExt::OnRectDimensionsChange();
  // A phone that turns keeps the panel against the bottom edge.
  if (isComponentComplete()) SetLowered(m_lowered);
}

// With a parent 800 high and a panel 300 high, share 0 puts the top at 500 and share 1 at 800. The
// share is stored even without a parent, so that a later resize can apply it.
void DaysOfMonthSelector::SetLowered(double share) {
  m_lowered = share;
  if (!MonthPanel->parentItem()) return;
  const double height = MonthPanel->height();
  MonthPanel->setY(MonthPanel->parentItem()->height() - height + share * height);
}

}  // namespace kelvo
