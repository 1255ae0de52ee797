#pragma once

#include "devserver/requests/call.h"

namespace kelvo::devserver {

std::vector<Route> AccountRoutes();
std::vector<Route> SettingsRoutes();
std::vector<Route> ChildRoutes();
std::vector<Route> LedgerRoutes();
std::vector<Route> ChoreRoutes();
std::vector<Route> OtherRoutes();

// A passcode is four digits.
bool IsPasscode(const QString& text);

}  // namespace kelvo::devserver
