/*
 * Loads a language's texts from its folder of JSON files and looks keys up in the chosen language,
 * then in English. English is loaded once at construction; SetLanguage replaces the other table
 * and the phrase breaker together before it signals the change, so listeners find both up to date.
 */
#include "platform/text_table.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <nlohmann/json.hpp>

#include "platform/phrase_breaker.h"

namespace kelvo {
namespace {

constexpr auto kEnglish = "EN"_L1;

}  // namespace

// Load reads m_folder, which must therefore stay declared ahead of m_english.
TextTable::TextTable(QString folder)
    : m_folder(std::move(folder)), m_languages{kEnglish}, m_language(kEnglish), m_english(Load(kEnglish)) {
  for (const QString& name : QDir(m_folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
    if (name.toUpper() != kEnglish) m_languages << name.toUpper();
  }
}

TextTable::~TextTable() = default;

void TextTable::SetLanguage(const QString& language) {
  const QString chosen = Languages().contains(language.toUpper()) ? language.toUpper() : kEnglish;
  // An unknown code while English is current changes nothing and sends no signal.
  if (chosen == m_language) return;
  m_language = chosen;
  m_texts = Load(chosen);
  QFile words(m_folder + "/" + chosen.toLower() + "/words.txt");
  // The old breaker is destroyed here, so a pointer from Phrases() doesn't outlive a change of
  // language.
  m_phrases = words.open(QIODevice::ReadOnly | QIODevice::Text)
                  ? PhraseBreaker::Make(chosen, QString::fromUtf8(words.readAll()).split('\n'))
                  : nullptr;
  emit LanguageChanged();
}

bool TextTable::Has(const QString& key) const { return m_texts.contains(key) || m_english.contains(key); }

QString TextTable::Get(const QString& key) const {
  for (const auto* texts : {&m_texts, &m_english}) {
    if (const auto found = texts->find(key); found != texts->end()) return *found;
  }
  qWarning() << "No text for" << key;
  return key;
}

QHash<QString, QString> TextTable::Load(const QString& language) const {
  QHash<QString, QString> texts;
  for (const QFileInfo& entry : QDir(m_folder + "/" + language.toLower()).entryInfoList({"*.json"})) {
    QFile file(entry.filePath());
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // With exceptions turned off, a malformed file gives a discarded value, which the next check
    // rejects.
    const auto area = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!area.is_object()) {
      qWarning() << "Unreadable texts in" << entry.filePath();
      continue;
    }
    for (const auto& [name, text] : area.items()) {
      const QString key = QString::fromStdString(name);
      // Keys are shared by all files of a language, and the first file to give one keeps it.
      if (texts.contains(key) || !text.is_string()) {
        qWarning() << key << "in" << entry.filePath() << "is repeated or is not a text";
        continue;
      }
      texts.insert(key, QString::fromStdString(text.get<std::string>()));
    }
  }
  return texts;
}

QString FillPlaceholders(const QString& pattern, const QStringList& values) {
  if (values.isEmpty()) return pattern;
  static const QRegularExpression placeholder(R"(\{(\d+)\})");
  QString filled;
  qsizetype copied = 0;
  for (const QRegularExpressionMatch& match : placeholder.globalMatch(pattern)) {
    filled += pattern.mid(copied, match.capturedStart() - copied);
    // A number without a value keeps its placeholder: "{0} of {2}" with only "a" and "b" gives "a
    // of {2}".
    filled += values.value(match.captured(1).toInt(), match.captured());
    copied = match.capturedEnd();
  }
  return filled + pattern.mid(copied);
}

}  // namespace kelvo
