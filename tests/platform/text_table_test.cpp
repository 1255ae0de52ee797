/*
 * Checks how texts are looked up, filled in and switched between languages, first with a small
 * folder written for the test and then with the app's own texts, which are held against the keys
 * used in the source code.
 */
#include "platform/text_table.h"

#include <gmock/gmock.h>

#include <QDirIterator>
#include <QRegularExpression>

#include "support/environment.h"
#include "support/printers.h"

namespace kelvo {
namespace {

TEST(TextTable, SwitchesLanguageAndFallsBackToEnglish) {
  const QTemporaryDir folder;
  WriteFile(folder.filePath("en/a.json"), R"({"HELLO": "Hello, {0}!", "BYE": "Bye"})");
  WriteFile(folder.filePath("de/a.json"), R"({"HELLO": "Grüß dich, {0}!"})");
  TextTable table(folder.path());
  int changes = 0;
  QObject::connect(&table, &TextTable::LanguageChanged, [&] { ++changes; });
  EXPECT_THAT(table.Languages(), testing::ElementsAre("EN", "DE"));

  table.SetLanguage("de");
  // The same language in capitals is no change. With the unknown XX, which leads back to English,
  // that makes two changes.
  table.SetLanguage("DE");
  EXPECT_EQ(Tr("HELLO", "Mia"), "Grüß dich, Mia!");
  EXPECT_EQ(Tr("BYE"), "Bye");
  table.SetLanguage("XX");
  EXPECT_EQ(Tr("HELLO", 7), "Hello, 7!");
  EXPECT_EQ(changes, 2);
}

TEST(TextTable, DoesNotFillPlaceholdersThatAValueBringsIn) {
  // All places are filled in one pass: {0} becomes {1}, which is not filled again, and {2} has no
  // value and stays.
  EXPECT_EQ(FillPlaceholders("{1} owes {0}, {0}. {2}", {"{1}", "%1"}), "%1 owes {1}, {1}. {2}");
}

TEST(TextTable, HasEnglishForEveryKeyInTheCode) {
  const TextTable table;
  // A literal that ends in an underscore is only the start of a key, and one marked _L1 is no key at all.
  const QRegularExpression key(R"re("([A-Z][A-Z0-9]*(?:_[A-Z0-9]+)+)"(?!_L1))re");
  int files = 0;
  for (QDirIterator it(SourcePath("src"), {"*.h", "*.cpp", "*.qml"}, QDir::Files, QDirIterator::Subdirectories);
       it.hasNext(); ++files) {
    const QString code = ReadFile(it.next());
    // A key needs an underscore to be found, so a single word such as "HELLO" is not checked.
    for (const QRegularExpressionMatch& match : key.globalMatch(code)) {
      EXPECT_TRUE(table.Has(match.captured(1))) << match.captured(1) << " in " << it.fileName();
    }
  }
  // With a wrong path the loop would find no file and the test would pass without having checked
  // anything.
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace kelvo
