/*
 * Reads untrusted JSON text into records and reports the first thing that is wrong with it. Parse
 * checks the nesting, parses the text and hands a reader for the root object to the record, which
 * asks for its fields by key. Readers for nested values share one error text with the root, so a
 * failure at any depth reaches the caller of Parse.
 */
#include "model/json_reader.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

namespace kelvo {
namespace {

// Reading needs no key order, and the ordered kind would let a hostile text cost quadratic time and deep recursion.
using Json = nlohmann::json;

// Real answers are under ten levels deep.
constexpr int kMaxDepth = 64;

// Scans the raw text before it is parsed. Brackets inside strings do not count, and an escaped
// quote does not end a string. 64 open brackets pass; the 65th is refused.
bool IsNestedTooDeeply(const QByteArray& text) {
  qsizetype depth = 0;
  bool isInString = false;
  bool isEscaped = false;
  for (const char c : text) {
    if (isEscaped) {
      isEscaped = false;
    } else if (c == '"') {
      isInString = !isInString;
    } else if (isInString) {
      // Set for one character only, so in a pair of backslashes the second is skipped and a quote
      // after it ends the string.
      isEscaped = c == '\\';
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

// 12.0 counts as whole.
std::optional<qint64> WholeNumber(const Json& value) {
  if (value.is_number_float()) {
    const auto number = value.get<double>();
    // NaN differs from its own truncation and is refused here as well. The size limit comes before
    // the cast, which is undefined for values that do not fit.
    if (number != std::trunc(number) || std::abs(number) >= 0x1p63) return std::nullopt;
    return static_cast<qint64>(number);
  }
  if (!value.is_number_integer()) return std::nullopt;
  // The parser stores non-negative integers as unsigned, so one above the signed 64-bit maximum
  // must be caught before the conversion.
  if (value.is_number_unsigned() && !std::in_range<qint64>(value.get<quint64>())) return std::nullopt;
  return value.get<qint64>();
}

}  // namespace

QString JsonReader::Parse(const QByteArray& text, const std::function<void(JsonReader&)>& read) {
  if (IsNestedTooDeeply(text)) return "JSON is nested too deeply";
  Json root;
  // The library's own messages quote the text, which may hold a token or a passcode.
  try {
    root = Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& error) {
    // Must come before the general handler, since parse_error derives from Json::exception.
    return QString("JSON is malformed at byte %1").arg(error.byte);
  } catch (const Json::exception&) {
    return "JSON holds a number that is too large";
  }
  QString error;
  JsonReader reader(root, "document", error);
  if (reader.ExpectObject()) read(reader);
  return error;
}

TQDate JsonReader::ReadDate(const char* key, QString& field) {
  Read(key, field);
  // A missing key leaves the field as it was, so the date is then parsed from the text it already
  // held.
  const auto date = TQDate::FromIsoDateString(field);
  if (!date) Fail(key, "ISO date could not be parsed");
  return date.value_or(TQDate());
}

void JsonReader::Fail(const char* key, const QString& reason) {
  // The first reason is kept; later failures often follow from it.
  if (m_error->isEmpty()) *m_error = reason + " (" + key + ")";
}

std::optional<JsonReader> JsonReader::Find(const char* key) const {
  const auto found = m_value->find(std::string_view(key));
  // On a value that is not an object, find gives end(), so each key counts as missing.
  if (found == m_value->end() || found->is_null()) return std::nullopt;
  return JsonReader(*found, key, *m_error);
}

bool JsonReader::ExpectObject() {
  if (!m_value->is_object()) Fail(m_key, "An object was expected");
  return m_value->is_object();
}

bool JsonReader::IsKeyed(const char* keyField) {
  // Stays 0 when the key field is missing or null, so such a record counts as blank.
  int pk = 0;
  if (ExpectObject()) Read(keyField, pk);
  return pk > 0;
}

void JsonReader::ForEachElement(const std::function<void(JsonReader&)>& read) {
  if (!m_value->is_array()) return Fail(m_key, "A list was expected");
  for (const Json& element : *m_value) {
    // Stops at the first bad element, since the whole reading has failed by then.
    if (!m_error->isEmpty()) return;
    JsonReader reader(element, m_key, *m_error);
    read(reader);
  }
}

void JsonReader::Into(bool& field) {
  if (!m_value->is_boolean()) return Fail(m_key, "True or false was expected");
  field = m_value->get<bool>();
}

void JsonReader::Into(int& field) {
  const auto number = WholeNumber(*m_value);
  if (!number || !std::in_range<int>(*number)) return Fail(m_key, "A whole number of 32 bits was expected");
  field = static_cast<int>(*number);
}

void JsonReader::Into(qint64& field) {
  const auto number = WholeNumber(*m_value);
  if (!number) return Fail(m_key, "A whole number of 64 bits was expected");
  field = *number;
}

void JsonReader::Into(QString& field) {
  if (!m_value->is_string()) return Fail(m_key, "A text was expected");
  field = QString::fromStdString(m_value->get_ref<const std::string&>());
}

}  // namespace kelvo
