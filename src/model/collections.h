#pragma once

#include <QStringList>
#include <memory>

#include "platform/text_table.h"

namespace kelvo {

namespace Dictionary {

// Appends the entries of `collection` whose keys `source` lacks.
template <typename Map>
void AddRange(Map& source, const Map& collection) {
  for (const auto& [key, value] : collection) {
    if (source.find(key) == source.end()) source[key] = value;
  }
}

template <typename Map>
auto& GetOrCreateElement(Map& map, const typename Map::key_type& key) {
  return map[key];
}

// "[a:1, b:2]"
template <typename Map>
QString debugString(const Map& map) {
  QStringList entries;
  for (const auto& [key, value] : map) entries << detail::AsText(key) + ":" + detail::AsText(value);
  return "[" + entries.join(", ") + "]";
}

}  // namespace Dictionary

namespace List {

template <typename Values>
QString ConcatValues(const Values& list, const QString& separator) {
  QStringList texts;
  for (const auto& value : list) texts << detail::AsText(value);
  return texts.join(separator);
}

template <typename Values>
QString ConcatValuesWithComma(const Values& list) {
  return ConcatValues(list, ",");
}

}  // namespace List

namespace Equatable {

// True for the very same record, or when both are missing. The records' fields play no part.
template <typename Record>
bool Equals(const std::shared_ptr<Record>& a, const std::shared_ptr<Record>& b) {
  return a == b;
}

}  // namespace Equatable

// A new record with the fields of `record`; none for none.
template <typename Record>
std::shared_ptr<Record> CopyOf(const std::shared_ptr<Record>& record) {
  return record ? std::make_shared<Record>(*record) : nullptr;
}

template <typename Record>
std::vector<std::shared_ptr<Record>> CopiesOf(const std::vector<std::shared_ptr<Record>>& records) {
  std::vector<std::shared_ptr<Record>> copies;
  copies.reserve(records.size());
  for (const auto& record : records) copies.push_back(CopyOf(record));
  return copies;
}

}  // namespace kelvo
