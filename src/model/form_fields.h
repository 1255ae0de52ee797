#pragma once

#include <QString>

#include "model/ordered_map.h"

namespace kelvo {

// The text fields of a request, in sending order.
using FormFields = OrderedMap<QString, QString>;

}  // namespace kelvo
