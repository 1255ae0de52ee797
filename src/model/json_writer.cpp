/*
 * Renders a JSON document as compact text, replacing invalid UTF-8 instead of throwing.
 */
#include "model/json_writer.h"

#include <nlohmann/json.hpp>

namespace kelvo {

QString ToJsonText(const nlohmann::ordered_json& document) {
  return QString::fromStdString(document.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

}  // namespace kelvo
