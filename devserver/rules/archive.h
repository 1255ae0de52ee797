#pragma once

#include "devserver/rules/change.h"

namespace kelvo::devserver {

// Cuts a page off the old end of a child's history once there is enough of it. The live part then begins on a payday.
void ArchiveOldHistory(Change& change, Child& child);

}  // namespace kelvo::devserver
