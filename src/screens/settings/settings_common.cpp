/*
 * Gives the settings screens shared handling for saving and for incomplete pay periods.
 * SaveProfile puts the loading screen around a profile update and routes its outcome, and
 * SaveSetUpStep builds on it to advance the start-up flow. The two Ask functions show an alert
 * whose acceptance reopens the picker.
 */
#include "screens/settings/settings_common.h"

#include <QPointer>

#include "controls/day_of_week_selector.h"
#include "controls/days_of_month_selector.h"
#include "core/profile_manager.h"
#include "core/start_up_flow.h"
#include "model/forms.h"
#include "platform/text_table.h"
#include "screens/framework/base_screen.h"
#include "screens/framework/screen_manager.h"

namespace kelvo::SettingsCommon {

// A null error is an expected input here and selects the general text.
QString FailureText(const ErrorResponsePtr& error) {
  return error ? error->GetErrorMessage() : Tr("SETTINGS_SCREEN_GENERAL_ERROR");
}

void ShowFailure(const QString& title, const ErrorResponsePtr& error) { BaseScreen::ShowError(title, error); }

void SaveProfile(QObject* owner, const UserDetails& details, const std::function<void()>& saved,
                 const std::function<void()>& failed) {
  // Shown before the request starts; both outcomes below hide it again.
  ScreenManager::Instance().ShowLoadingScreen();
  ProfileManager::Instance().UpdateProfile(details,
                                           {owner,
                                            [saved] {
                                              ScreenManager::Instance().HideLoadingScreen();
                                              // An empty std::function throws when called, so a
                                              // caller may pass none only because of this test.
                                              if (saved) saved();
                                            }},
                                           {owner, [failed](const ErrorResponsePtr& error) {
                                              // The loading screen goes before the alert comes up,
                                              // and `failed` runs after ShowFailure has returned,
                                              // which need not mean that the alert has been
                                              // accepted.
                                              ScreenManager::Instance().HideLoadingScreen();
                                              ShowFailure(Tr("COMMON_SAVING_CHANGES_FAILED"), error);
                                              if (failed) failed();
                                            }});
}

void SaveSetUpStep(QObject* owner, const UserDetails& details) {
  // No `failed` is passed: a failure shows the alert and the flow is not moved.
  SaveProfile(owner, details, [] { StartUpFlow::Instance().MoveOnFlow(); });
}

void AskForWeekday(QObject* owner, DayOfWeekSelector* picker) {
  auto alert = std::make_shared<AlertScreenSettings>();
  alert->Title = Tr("PERIOD_SETUP_SCREEN_SELECT_WEEKDAY_TITLE");
  alert->Text = Tr("PERIOD_SETUP_SCREEN_SELECT_WEEKDAY_TEXT");
  // The picker can be destroyed while the alert is open. The QPointer then reads as null and
  // accepting does nothing, whereas a raw pointer would dangle.
  alert->AcceptAction = {owner, [picker = QPointer(picker)] {
                           if (picker) picker->Show(picker->Offset());
                         }};
  ScreenManager::Instance().ShowAlert(alert);
}

void AskForPayDays(QObject* owner, DaysOfMonthSelector* picker) {
  auto alert = std::make_shared<AlertScreenSettings>();
  alert->Title = Tr("PERIOD_SETUP_SCREEN_SELECT_MONTH_DAYS_TITLE");
  alert->Text = Tr("PERIOD_SETUP_SCREEN_SELECT_MONTH_DAYS_TEXT");
  alert->AcceptAction = {owner, [picker = QPointer(picker)] {
                           // The offsets are read when the alert is accepted, not when it is made,
                           // so the picker reopens with its state at that time.
                           if (picker) picker->Show(picker->Offsets());
                         }};
  ScreenManager::Instance().ShowAlert(alert);
}

}  // namespace kelvo::SettingsCommon
