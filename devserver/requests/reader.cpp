/*
 * Reads typed values out of a JSON object and notes the first failure in a status that belongs to
 * the request. Each read gives a usable value even when it fails, so handlers can go on without a
 * check after every field. Failures end up in Check, either directly or through Require. Document
 * and Objects hand the same status on to the readers they make, so a bad field deep inside refuses
 * the whole request, and the status must outlive them all.
 */
#include "devserver/requests/reader.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <map>

namespace kelvo::devserver {

// The first failure stays: a bad date followed by a bad field is reported as a bad date. The
// result speaks for the whole request, so it can be false although the condition just tested was
// met.
bool Reader::Check(Status status) const {
  if (m_status == Status::Ok) m_status = status;
  return m_status == Status::Ok;
}

int Reader::ToNumber(const QJsonValue& value, int least, int most) const {
  bool read = false;
  // A bool would turn into the text "true" or "false", which isn't a number, so it is made 1 or 0
  // first. A missing value becomes an empty text and a fraction keeps its point, and both fail
  // below.
  const QString text = value.isBool() ? QString::number(value.toBool()) : value.toVariant().toString();
  const int number = text.toInt(&read);
  Require(read && number >= least && number <= most);
  // A failed conversion leaves 0, which may lie outside the range. Clamping gives callers such as
  // Choice a value within their limits even then: a missing field with the range 5 to 9 reads as
  // 5.
  return std::clamp(number, least, most);
}

Cents Reader::ToAmount(const QString& text) const {
  const auto amount = ParseAmount(text);
  Require(amount.has_value());
  return amount.value_or(0);
}

qsizetype Reader::LongestText(const QString& key) {
  static const std::map<QString, qsizetype> kLongest{
      {"name", kLongestName},         {"chorename", kLongestName},         {"description", kLongestNote},
      {"choredesc", kLongestNote},    {"message", kLongestNote},           {"text", kLongestNote},
      {"jsondata", kLongestDocument}, {"extraaccounts", kLongestDocument}, {"descriptions", kLongestDocument},
  };
  const auto found = kLongest.find(key);
  return found == kLongest.end() ? kLongestLine : found->second;
}

// Here the field must be there and be a string, while OptionalText reads a missing one as empty
// without complaint.
QString Reader::Text(const QString& key, qsizetype longest) const {
  Require(m_values[key].isString());
  return OptionalText(key, longest);
}

// A text that is too long reads as none, so that nothing works on it before the request is thrown away.
QString Reader::OptionalText(const QString& key, qsizetype longest) const {
  QString text = m_values[key].toString();
  if (text.size() <= longest) return text;
  Check(Status::BadField);
  return {};
}

int Reader::Number(const QString& key, int least, int most) const { return ToNumber(m_values[key], least, most); }

Cents Reader::Amount(const QString& key) const { return ToAmount(Text(key)); }

QDate Reader::Date(const QString& key) const {
  // The parser alone takes a year with a minus sign.
  static const QRegularExpression shape(R"(\A[0-9]{4}-[0-9]{2}-[0-9]{2}\z)");
  const QString text = Text(key);
  const QDate date = shape.match(text).hasMatch() ? QDate::fromString(text, "yyyy-MM-dd") : QDate();
  // Require is also false after an earlier failure, so even a valid date then reads as 1 January
  // 2000. A day such as 2024-02-30 has the right shape but fails in the parser.
  return Require(date.isValid(), Status::BadDate) ? date : QDate(2000, 1, 1);
}

std::vector<int> Reader::Numbers(const QString& key, int least, int most) const {
  // Both forms end up as a JSON list, and ToNumber takes texts as well as numbers. Empty parts of
  // a text are skipped, so "3,,5" gives 3 and 5.
  const QJsonArray list =
      m_values[key].isArray()
          ? m_values[key].toArray()
          : QJsonArray::fromStringList(OptionalText(key, kLongestDocument).split(',', Qt::SkipEmptyParts));
  std::vector<int> numbers;
  for (const QJsonValue value : list) numbers.push_back(ToNumber(value, least, most));
  return numbers;
}

std::vector<std::pair<int, Cents>> Reader::KeyedAmounts(const QString& key) const {
  std::vector<std::pair<int, Cents>> amounts;
  for (const QString& pair : OptionalText(key, kLongestDocument).split(',', Qt::SkipEmptyParts)) {
    // The key is what stands before the first colon and the amount is all the rest. A key that
    // comes twice gives two pairs.
    amounts.emplace_back(ToNumber(pair.section(':', 0, 0)), ToAmount(pair.section(':', 1)));
  }
  return amounts;
}

std::vector<std::pair<int, QString>> Reader::KeyedTexts(qsizetype longest) const {
  std::vector<std::pair<int, QString>> texts;
  // The names come sorted as text, so "10" stands before "9".
  for (const QString& key : m_values.keys()) texts.emplace_back(ToNumber(key), Text(key, longest));
  return texts;
}

// A text that isn't a JSON object sets the status and gives a reader without fields, so reading on
// from it is harmless.
Reader Reader::Document(const QString& key) const {
  const QJsonDocument document = QJsonDocument::fromJson(Text(key).toUtf8());
  Require(document.isObject());
  return {document.object(), m_status};
}

std::vector<Reader> Reader::Objects(const QString& key) const {
  Require(m_values[key].isArray());
  std::vector<Reader> objects;
  for (const QJsonValue value : m_values[key].toArray()) objects.emplace_back(value.toObject(), m_status);
  return objects;
}

}  // namespace kelvo::devserver
