/*
 * Lets the user choose a daily, weekly or monthly allowance and saves it as a set-up step. Turning
 * on the weekly or monthly toggle opens its selector, and the selectors' signals lead back to the
 * methods that write the pick into the toggle's title. OnSaveClick reads the toggles and selectors
 * afresh, so the titles are for show only.
 */
#include "screens/settings/period_setup_screen.h"

#include "controls/templates.h"
#include "core/profile_manager.h"
#include "model/forms.h"
#include "model/user_profile.h"
#include "platform/text_table.h"
#include "screens/framework/screen_manager.h"
#include "screens/settings/settings_common.h"
#include "service/error_response.h"

namespace kelvo {

PeriodSetupScreen::PeriodSetupScreen(QQuickItem* parent) : BaseScreen(parent) {}

void PeriodSetupScreen::SetLocalization() {
  Caption->SetText(Tr("PERIOD_SETUP_SCREEN_TITLE"));
  SetToggleTitle(Day, Tr("PERIOD_SETUP_SCREEN_DAILY"));
  _weeklyName = Tr("ACCOUNT_SETTINGS_SCREEN_WEEKLY");
  _weeklyOnName = Tr("PERIOD_SETUP_SCREEN_WEEKLY");
  _byDateName = Tr("ACCOUNT_SETTINGS_SCREEN_BY_DATE");
  _byDateOnName = Tr("PERIOD_SETUP_SCREEN_BY_DATE");
  TapChangeForWeek->SetText(Tr("TAP_TO_CHANGE"));
  TapChangeForByDate->SetText(Tr("TAP_TO_CHANGE"));
  SetButtonTitle(Save, Tr("PERIOD_SETUP_SCREEN_SAVE"));
  // Safe to call before OnStart makes the selectors: a missing one counts as no pick, and the
  // plain names are shown.
  UpdateCaptions();
}

void PeriodSetupScreen::OnStart() {
  DayOfWeek = Templates::Make<DayOfWeekSelector>(DayOfWeekTemplate, this);
  DaysOfMonth = Templates::Make<DaysOfMonthSelector>(DaysOfMonthTemplate, this);
  DayOfWeek->Setup();
  DayOfWeek->Hide();
  DaysOfMonth->Setup();
  DaysOfMonth->Hide();
  // Connected after Setup and Hide, so nothing those calls emit reaches the handlers; the
  // UpdateCaptions call below writes the first titles.
  connect(DayOfWeek, &DayOfWeekSelector::SuccessSelectEvent, this, &PeriodSetupScreen::UpdateWeeklyName);
  connect(DayOfWeek, &DayOfWeekSelector::OutPanelSelectEvent, this, &PeriodSetupScreen::UpdateWeeklyName);
  connect(DaysOfMonth, &DaysOfMonthSelector::SelectedChangeEvent, this, &PeriodSetupScreen::UpdateByDateName);
  connect(Save, &Button::Clicked, this, &PeriodSetupScreen::OnSaveClick);
  UpdateCaptions();
}

void PeriodSetupScreen::OnDailyClick() {
  Day->Set(true, false);
  UpdateCaptions();
}

void PeriodSetupScreen::OnWeekClick() {
  Week->Set(true, false);
  // Opens on the current pick, so tapping the toggle again is how a day is changed.
  if (DayOfWeek) DayOfWeek->Show(DayOfWeek->Offset());
  UpdateCaptions();
}

void PeriodSetupScreen::OnByDateClick() {
  ByDate->Set(true, false);
  if (DaysOfMonth) DaysOfMonth->Show(DaysOfMonth->Offsets());
  UpdateCaptions();
}

void PeriodSetupScreen::UpdateCaptions() {
  UpdateWeeklyName();
  UpdateByDateName();
}

void PeriodSetupScreen::UpdateToggleTitle(Toggle* toggle, const QString& name, const QString& pick) {
  // Both values go into one arg call, so a percent sign in the name isn't taken for the second
  // placeholder.
  SetToggleTitle(toggle, QString("%1 %2").arg(name, pick));
}

// A choice names its pick once it has one, and then offers to change it.
void PeriodSetupScreen::UpdateWeeklyName() {
  const QString day = DayOfWeek ? DayOfWeek->SelectedDay().value_or(QString()) : QString();
  // Needs the toggle on as well as a day: moving to another choice returns the plain title, though
  // the selector isn't cleared here.
  const bool named = Week->IsOn() && !day.isEmpty();
  UpdateToggleTitle(Week, named ? _weeklyOnName : _weeklyName, named ? day : QString());
  TapChangeForWeek->setVisible(named);
}

void PeriodSetupScreen::UpdateByDateName() {
  const QString days = DaysOfMonth ? DaysOfMonth->SelectedDays() : QString();
  const bool named = ByDate->IsOn() && !days.isEmpty();
  UpdateToggleTitle(ByDate, named ? _byDateOnName : _byDateName, named ? days : QString());
  TapChangeForByDate->setVisible(named);
}

void PeriodSetupScreen::OnSaveClick() {
  UserDetails details;
  if (Day->IsOn()) {
    details.SetAllowancePeriod(AllowanceRepeatTypes::Daily);
  } else if (Week->IsOn()) {
    details.SetAllowancePeriod(AllowanceRepeatTypes::Weekly);
    // A negative offset means no weekday is picked. Returning here drops the details, so nothing
    // is saved until Save is pressed again.
    if (!DayOfWeek || DayOfWeek->Offset() < 0) return SettingsCommon::AskForWeekday(this, DayOfWeek);
    details.SetAllowanceOffset(DayOfWeek->Offset());
  } else {
    // Taken whenever neither Day nor Week is on; ByDate itself isn't checked.
    details.SetAllowancePeriod(AllowanceRepeatTypes::Monthly);
    // A month without a pay day would never pay.
    if (!DaysOfMonth || DaysOfMonth->Offsets().empty()) return SettingsCommon::AskForPayDays(this, DaysOfMonth);
    details.SetAllowanceOffsets(DaysOfMonth->Offsets());
  }
  // Reached only with a complete choice; a daily one carries no offset.
  SettingsCommon::SaveSetUpStep(this, details);
}

}  // namespace kelvo
