#include <gmock/gmock.h>

#include <QDir>
#include <QMap>
#include <QRegularExpression>
#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "support/environment.h"
#include "support/printers.h"

namespace kelvo {
namespace {

using Texts = QMap<QString, QString>;

// Every text of one language folder, by key, over all of its files.
Texts ReadLanguage(const QString& language) {
  Texts texts;
  const QDir folder(SourcePath("assets/texts/" + language));
  for (const QString& name : folder.entryList({"*.json"}, QDir::Files, QDir::Name)) {
    const QByteArray bytes = ReadFile(folder.filePath(name));
    // The reader keeps the last of two texts with one key, so the keys are counted as they are read.
    std::vector<std::set<std::string>> keys;
    using Event = nlohmann::json::parse_event_t;
    const auto count = [&](int, Event event, nlohmann::json& parsed) {
      if (event == Event::object_start) keys.emplace_back();
      if (event == Event::object_end) keys.pop_back();
      if (event == Event::key && !keys.back().insert(parsed.get<std::string>()).second)
        ADD_FAILURE() << parsed.get<std::string>() << " twice in " << language.toStdString() << "/"
                      << name.toStdString();
      return true;
    };
    const auto area = nlohmann::json::parse(bytes.begin(), bytes.end(), count, false);
    EXPECT_TRUE(area.is_object()) << "Unreadable " << language.toStdString() << "/" << name.toStdString();
    if (!area.is_object()) continue;
    for (const auto& [key, text] : area.items()) {
      EXPECT_TRUE(text.is_string()) << key;
      // Two files of one language with the same key would leave one of the two texts unseen.
      EXPECT_FALSE(texts.contains(QString::fromStdString(key))) << key << " twice in " << language.toStdString();
      if (text.is_string()) texts.insert(QString::fromStdString(key), QString::fromStdString(text.get<std::string>()));
    }
  }
  return texts;
}

// What a translation must carry over unchanged: the placeholders (each one at least once), and the ids of the links,
// sorted since grammar may reorder them.
QStringList Marks(const QString& text, const QRegularExpression& pattern, bool once) {
  QStringList found;
  for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) found << match.captured(1);
  found.sort();
  if (once) found.removeDuplicates();
  return found;
}

QStringList Placeholders(const QString& text) {
  static const QRegularExpression placeholder(R"(\{(\d+)\})");
  return Marks(text, placeholder, true);
}

QStringList LinkIds(const QString& text) {
  static const QRegularExpression link(R"re(<a href="([^"]*)">)re");
  return Marks(text, link, false);
}

// A link that isn't closed would run on over the rest of the text.
bool ClosesEveryLink(const QString& text) { return text.count("<a href=") == text.count("</a>"); }

std::vector<std::string> Translations() {
  std::vector<std::string> languages;
  for (const QString& name : QDir(SourcePath("assets/texts")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    if (name != "en") languages.push_back(name.toStdString());
  }
  return languages;
}

// A language whose names change after a count (Russian: 2 рубля, 5 рублей) keeps those forms in keys that English has
// no need of. The name they belong to, or nothing for any other key.
QString CountForm(const QString& key) {
  static const QRegularExpression form("^CURRENCY_(FEW|MANY)_(.+)$");
  return form.match(key).captured(2);
}

class Translation : public testing::TestWithParam<std::string> {};

TEST_P(Translation, GivesEveryCurrencyItsCountFormsOnceItHasAny) {
  static const Texts english = ReadLanguage("en");
  const Texts texts = ReadLanguage(QString::fromStdString(GetParam()));
  if (std::none_of(texts.keyBegin(), texts.keyEnd(), [](const QString& key) { return !CountForm(key).isEmpty(); }))
    return;
  for (auto it = english.keyBegin(); it != english.keyEnd(); ++it) {
    if (!it->startsWith("CURRENCY_SINGULAR_")) continue;
    const QString name = it->mid(QStringLiteral("CURRENCY_SINGULAR_").size());
    EXPECT_TRUE(texts.contains("CURRENCY_FEW_" + name)) << name.toStdString();
    // The minor units' plural is already the form for many.
    if (name != "CENTS" && name != "PENCE") {
      EXPECT_TRUE(texts.contains("CURRENCY_MANY_" + name)) << name.toStdString();
    }
  }
  for (auto it = texts.keyBegin(); it != texts.keyEnd(); ++it) {
    const QString name = CountForm(*it);
    if (!name.isEmpty()) {
      EXPECT_TRUE(english.contains("CURRENCY_SINGULAR_" + name)) << it->toStdString();
    }
  }
}

TEST_P(Translation, KeepsTheKeysPlaceholdersAndLinksOfEnglish) {
  static const Texts english = ReadLanguage("en");
  const Texts texts = ReadLanguage(QString::fromStdString(GetParam()));
  EXPECT_FALSE(texts.isEmpty());
  for (auto it = english.begin(); it != english.end(); ++it) {
    EXPECT_TRUE(ClosesEveryLink(*it)) << it.key() << " in English";
    // A key left out would show its English text in the middle of the translation.
    EXPECT_TRUE(texts.contains(it.key())) << it.key() << " is not translated";
  }
  for (auto it = texts.begin(); it != texts.end(); ++it) {
    const auto source = english.find(it.key());
    if (source == english.end()) {
      if (!CountForm(it.key()).isEmpty()) continue;
      ADD_FAILURE() << it.key() << " is not in English";
      continue;
    }
    EXPECT_EQ(Placeholders(*it), Placeholders(*source)) << it.key();
    EXPECT_EQ(LinkIds(*it), LinkIds(*source)) << it.key();
    EXPECT_TRUE(ClosesEveryLink(*it)) << it.key();
  }
}

// A thing has one name in each language; these are the other names it went by, which docs/glossary.md lists beside
// the word to use. A name is found at the start of a word, with any ending ("pay days", "Push-Nachrichten").
TEST(Wording, GivesEachThingOneNameInEveryLanguage) {
  const std::pair<QString, QStringList> variants[] = {
      {"en", {"pocket money", "pay day", "held back", "hold back", "push message", "e-mail"}},
      {"de", {"Tagesgeld", "Wochengeld", "Monatsgeld", "Push-Nachricht"}},
      {"ja", {"やること", "お休み中"}},
      {"es", {"mesada", "asignación", "día de pago", "quehacer", "retenid", "e-mail"}},
      {"pt", {"dinheiro de bolso", "semanada", "dia de pagamento", "afazer", "retid", "correio eletrônico"}},
      {"it", {"mancia", "giorno di pagamento", "compito", "lavorett", "trattenut", "e-mail", "posta elettronica"}},
      {"fr", {"jour de paie", "jour de paye", "corvée", "retenu", "approuv", "courriel"}},
      {"ru", {"пособи", "зарплат", "задач", "обязанност", "оповещени", "удерж", "приостановл", "e-mail", "имейл"}},
      {"ko", {"집안일", "심부름", "급여일", "월급날", "일시정지", "공지", "패스코드"}},
      {"zh", {"零用钱", "津贴", "杂务", "发薪日", "暂扣", "电邮", "口令"}},
  };
  for (const auto& [language, words] : variants) {
    const Texts texts = ReadLanguage(language);
    EXPECT_FALSE(texts.isEmpty()) << language;
    for (const QString& word : words) {
      const QRegularExpression pattern("(^|\\W)" + QRegularExpression::escape(word),
                                       QRegularExpression::CaseInsensitiveOption);
      for (auto it = texts.begin(); it != texts.end(); ++it)
        EXPECT_FALSE(pattern.match(*it).hasMatch()) << it.key() << " says \"" << word << "\" in " << language;
    }
  }
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Translation);
INSTANTIATE_TEST_SUITE_P(Languages, Translation, testing::ValuesIn(Translations()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace kelvo
