#pragma once

#include "devserver/requests/call.h"

namespace kelvo::devserver {

// Adds the sample family and the staff account in one transaction, unless they are there. Returns false if it fails.
[[nodiscard]] bool AddSampleOnce(Context& context);

}  // namespace kelvo::devserver
