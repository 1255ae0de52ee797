#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "service/error_response.h"

namespace kelvo {

class DayOfWeekSelector;
class DaysOfMonthSelector;
class UserDetails;

// What the settings screens share: how a refused or failed change is told, and the pickers' refusals of a pay period
// that has no pay day.
namespace SettingsCommon {

// A one-button alert with the error's message; accepting it ends the error's handling. A failure that came without
// an error, because the app itself could not make the request, gets a general text.
void ShowFailure(const QString& title, const ErrorResponsePtr& error);
// The text shown for a failure.
QString FailureText(const ErrorResponsePtr& error);

// Sends a change of the family's settings behind the loading screen. Once it is saved `saved` runs; a failure is
// told in an alert, and then `failed` runs. Both are dropped once `owner` is gone.
void SaveProfile(QObject* owner, const UserDetails& details, const std::function<void()>& saved,
                 const std::function<void()>& failed = {});
// A step of the first set-up: saves the family's answer, then moves the set-up on; after a failure the step stays.
void SaveSetUpStep(QObject* owner, const UserDetails& details);

// A weekly period needs its weekday: the alert's OK opens the picker again.
void AskForWeekday(QObject* owner, DayOfWeekSelector* picker);
// A monthly period with no pay day would never pay: the alert's OK opens the picker again with the days it has.
void AskForPayDays(QObject* owner, DaysOfMonthSelector* picker);

}  // namespace SettingsCommon
}  // namespace kelvo
