#pragma once

#include "devserver/requests/call.h"

namespace kelvo::devserver {

enum class SampleAdded { Now, Before, Failed };

// Adds the sample family and the staff account in one transaction, unless they are there.
[[nodiscard]] SampleAdded AddSampleOnce(Context& context);

}  // namespace kelvo::devserver
