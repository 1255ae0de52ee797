#pragma once

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <limits>
#include <vector>

#include "devserver/rules/money.h"
#include "devserver/rules/status.h"

namespace kelvo::devserver {

// Reads typed values from a form or from a JSON document inside it. A value that is missing or malformed sets the
// request's status, unless that is set already, and reads as something harmless. A refused request is thrown away
// whole, so a handler can read on and needs to check only before it follows a pointer.
class Reader {
 public:
  static constexpr int kLeast = std::numeric_limits<int>::min();
  static constexpr int kMost = std::numeric_limits<int>::max();

  // The longest texts that fields take, in characters, each well above what the app lets anybody type. A longer one
  // is a bad field. A field takes a line unless it is named for one of the others.
  static constexpr qsizetype kLongestName = 100;
  static constexpr qsizetype kLongestLine = 256;
  static constexpr qsizetype kLongestNote = 1000;
  // Feedback is what the app lets anybody type and a few lines about the device; an error report carries the failed
  // request and its answer.
  static constexpr qsizetype kLongestFeedback = 16 * 1024;
  static constexpr qsizetype kLongestReport = 1024 * 1024;
  // JSON documents and lists of keys.
  static constexpr qsizetype kLongestDocument = 256 * 1024;

  Reader(QJsonObject values, Status& status) : m_values(std::move(values)), m_status(status) {}

  bool Has(const QString& key) const { return m_values.contains(key); }
  QString Text(const QString& key) const { return Text(key, LongestText(key)); }
  QString Text(const QString& key, qsizetype longest) const;
  QString OptionalText(const QString& key) const { return OptionalText(key, LongestText(key)); }
  QString OptionalText(const QString& key, qsizetype longest) const;
  int Number(const QString& key, int least = kLeast, int most = kMost) const;
  bool Flag(const QString& key) const { return Number(key, 0, 1) == 1; }
  Cents Amount(const QString& key) const;
  QDate Date(const QString& key) const;
  // A JSON list, or a text with commas. A missing list is empty.
  std::vector<int> Numbers(const QString& key, int least = kLeast, int most = kMost) const;
  // A text of the form "12:1.50,13:2.00". A missing one is empty.
  std::vector<std::pair<int, Cents>> KeyedAmounts(const QString& key) const;
  // An object whose names are keys and whose values are texts of up to `longest` characters.
  std::vector<std::pair<int, QString>> KeyedTexts(qsizetype longest) const;

  template <typename Enum>
  Enum Choice(const QString& key, Enum first, Enum last) const {
    return static_cast<Enum>(Number(key, static_cast<int>(first), static_cast<int>(last)));
  }

  // A field whose text is a JSON object.
  Reader Document(const QString& key) const;
  std::vector<Reader> Objects(const QString& key) const;

  // Returns whether the request is still good.
  bool Check(Status status) const;
  bool Require(bool condition, Status otherwise = Status::BadField) const {
    return Check(condition ? Status::Ok : otherwise);
  }

 private:
  static qsizetype LongestText(const QString& key);
  int ToNumber(const QJsonValue& value, int least = kLeast, int most = kMost) const;
  Cents ToAmount(const QString& text) const;

  QJsonObject m_values;
  Status& m_status;
};

}  // namespace kelvo::devserver
