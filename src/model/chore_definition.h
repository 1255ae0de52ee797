/*
 * Holds one chore library entry as plain values that are read from JSON, compared and turned into
 * form data.
 */
#pragma once

#include <QString>
#include <memory>

#include "model/form_fields.h"

namespace kelvo {

class JsonReader;

// One entry of the family's chore library.
class ChoreDefinition {
 public:
  void Read(JsonReader& reader);

  FormFields GetPostData() const;
  bool Equals(const ChoreDefinition* other) const { return other && *this == *other; }
  // Compares every field below, so a field added later counts in Equals too.
  bool operator==(const ChoreDefinition&) const = default;

  QString name;
  QString image;
  int pk = 0;
  qint64 inserted = 0;
  QString desc;
  int theme = 0;
};

using ChoreDefinitionPtr = std::shared_ptr<ChoreDefinition>;

}  // namespace kelvo
