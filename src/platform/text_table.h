#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>
#include <concepts>
#include <memory>

#include "platform/single_instance.h"

namespace kelvo {

class PhraseBreaker;

using namespace Qt::StringLiterals;

// Every text that the user sees, by key, in the chosen language. What a language lacks comes from English.
class TextTable : public QObject, public SingleInstance<TextTable> {
  Q_OBJECT

 public:
  // `folder` holds one folder of JSON files for each language.
  explicit TextTable(QString folder = ":/assets/texts");
  ~TextTable() override;

  // Language codes are two capitals, such as "EN". English comes first.
  QStringList Languages() const { return m_languages; }
  QString Language() const { return m_language; }
  // Takes a code in either case; one without texts gives English.
  void SetLanguage(const QString& language);

  bool Has(const QString& key) const;
  QString Get(const QString& key) const;
  // How the language's lines keep their words whole, for one that writes no spaces between them and lists the words
  // it keeps in its folder's words.txt. None for the others, whose lines break well enough as they are.
  const PhraseBreaker* Phrases() const { return m_phrases.get(); }

 signals:
  void LanguageChanged();

 private:
  QHash<QString, QString> Load(const QString& language) const;

  QString m_folder;
  QStringList m_languages;
  QString m_language;
  QHash<QString, QString> m_english;
  QHash<QString, QString> m_texts;
  std::unique_ptr<PhraseBreaker> m_phrases;
};

// Puts `values` in place of {0}, {1} and so on. Braces within a value stay as they are.
QString FillPlaceholders(const QString& pattern, const QStringList& values);

namespace detail {

inline QString AsText(const QString& value) { return value; }
QString AsText(std::integral auto value) { return QString::number(value); }

}  // namespace detail

// The text of `key` in the current language, with its placeholders filled by texts or whole numbers.
template <typename... Values>
QString Tr(const QString& key, const Values&... values) {
  return FillPlaceholders(TextTable::Instance().Get(key), {detail::AsText(values)...});
}

}  // namespace kelvo
