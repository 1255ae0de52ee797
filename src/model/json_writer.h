#pragma once

#include <QString>
#include <nlohmann/json_fwd.hpp>

namespace kelvo {

// Compact, with keys in the order in which they were added.
QString ToJsonText(const nlohmann::ordered_json& document);

}  // namespace kelvo
