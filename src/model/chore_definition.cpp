/*
 * Reads a chore library entry from JSON and builds the form fields for posting it.
 */
#include "model/chore_definition.h"

#include "model/json_reader.h"

namespace kelvo {

void ChoreDefinition::Read(JsonReader& reader) {
  reader.Read("name", name);
  reader.Read("image", image);
  reader.Read("pk", pk);
  reader.Read("inserted", inserted);
  reader.Read("desc", desc);
  reader.Read("theme", theme);
}

FormFields ChoreDefinition::GetPostData() const {
  // `desc` and `pk` go out under other names than Read uses.
  return {{"name", name}, {"description", desc}, {"choredefinitionpk", QString::number(pk)}};
}

}  // namespace kelvo
