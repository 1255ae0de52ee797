#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <type_traits>
#include <vector>

#include "model/tq_date.h"

namespace kelvo {

class JsonReader;

// A record that takes its fields from a JSON object.
template <typename T>
concept JsonRecord = requires(T record, JsonReader& reader) {
  record.Read(reader);
};

// Hands the keys of one JSON object to a record's Read(). A key that is missing or null leaves its field as it is; a
// value of the wrong type or beyond the field's range fails the whole reading.
class JsonReader {
 public:
  // Runs `read` on the object that `text` holds. Gives the reason for a failure, which never quotes the text, or
  // nothing.
  static QString Parse(const QByteArray& text, const std::function<void(JsonReader&)>& read);

  bool Has(const char* key) const { return Find(key).has_value(); }

  // Takes whole numbers, enumerations, flags, texts, records, shared records and lists of those.
  template <typename Field>
  void Read(const char* key, Field& field) {
    if (auto value = Find(key)) value->Into(field);
  }

  // An ISO date that must be there.
  TQDate ReadDate(const char* key, QString& field);

  // For "no record" the service sends a blank one, whose `keyField` is 0 or less.
  template <JsonRecord Record>
  void ReadIfKeyed(const char* key, std::shared_ptr<Record>& field, const char* keyField) {
    if (auto value = Find(key); value && value->IsKeyed(keyField)) value->Into(field);
  }

  void Fail(const char* key, const QString& reason);

 private:
  JsonReader(const nlohmann::json& value, const char* key, QString& error)
      : m_value(&value), m_key(key), m_error(&error) {}

  std::optional<JsonReader> Find(const char* key) const;
  bool ExpectObject();
  bool IsKeyed(const char* keyField);
  void ForEachElement(const std::function<void(JsonReader&)>& read);

  void Into(bool& field);
  void Into(int& field);
  void Into(qint64& field);
  void Into(QString& field);

  template <typename Enum>
  requires std::is_enum_v<Enum>
  void Into(Enum& field) {
    int number = 0;
    Into(number);
    field = static_cast<Enum>(number);
  }

  void Into(JsonRecord auto& field) {
    if (ExpectObject()) field.Read(*this);
  }

  template <typename Record>
  void Into(std::shared_ptr<Record>& field) {
    field = std::make_shared<Record>();
    Into(*field);
  }

  template <typename Element>
  void Into(std::vector<Element>& field) {
    field.clear();
    ForEachElement([&field](JsonReader& element) { element.Into(field.emplace_back()); });
  }

  const nlohmann::json* m_value;
  const char* m_key;
  QString* m_error;
};

// A whole record, or the reason why there is none. An empty text gives neither.
template <typename Record>
struct JsonResult {
  std::optional<Record> record;
  QString error;
};

template <JsonRecord Record>
JsonResult<Record> ReadJson(const QByteArray& text) {
  JsonResult<Record> result;
  if (text.isEmpty()) return result;
  result.error = JsonReader::Parse(text, [&result](JsonReader& reader) { result.record.emplace().Read(reader); });
  if (!result.error.isEmpty()) result.record.reset();
  return result;
}

}  // namespace kelvo
