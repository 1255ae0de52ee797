#pragma once

#include "devserver/rules/change.h"

namespace kelvo::devserver {

// Lives through every day from the family's last one up to today: pays what falls due, makes the day's chores and
// moves old history to the archive. No day is lived twice.
void CatchUpDays(Change& change);

}  // namespace kelvo::devserver
