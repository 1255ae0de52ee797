/*
 * Splits Japanese texts into phrases with the word list that a TextTable loads for the language,
 * and compares the pieces. A phrase is a listed word or other stem with the particles that follow
 * it.
 */
#include "platform/phrase_breaker.h"

#include <gmock/gmock.h>

#include "platform/text_table.h"
#include "support/printers.h"

namespace kelvo {
namespace {

QStringList PhrasesOf(const PhraseBreaker& breaker, const QString& text) {
  QStringList phrases;
  // A span's end is the place after its last character, so from 0 to 5 is five characters.
  for (const PhraseBreaker::Span phrase : breaker.Find(text).phrases)
    phrases << text.mid(phrase.from, phrase.to - phrase.from);
  return phrases;
}

// Japanese as the app shows it, with the words its folder lists.
TEST(PhraseBreaker, KeepsTheAppsOwnJapaneseWordsWholeAndStartsAPhraseWithThem) {
  TextTable texts;
  texts.SetLanguage("JA");
  // The loop below dereferences the pointer, so the test has to stop here if it is null.
  ASSERT_NE(texts.Phrases(), nullptr);
  const struct {
    QString text;
    QStringList phrases;
  } cases[] = {
      {u"きょうのおてつだいをする"_s, {u"きょうの"_s, u"おてつだいを"_s, u"する"_s}},
      {u"承認したおこづかいを変更"_s, {u"承認した"_s, u"おこづかいを"_s, u"変更"_s}},
      {u"早い者勝ちのおてつだいには、"_s, {u"早い者勝ちの"_s, u"おてつだいには、"_s}},
      // An ending keeps to its verb.
      {u"最初のおてつだいを決めましょう。"_s, {u"最初の"_s, u"おてつだいを"_s, u"決めましょう。"_s}},
      {u"もう一度お試しください。"_s, {u"もう一度"_s, u"お試し"_s, u"ください。"_s}},
      {u"ごほうびおてつだい：{0}"_s, {u"ごほうび"_s, u"おてつだい："_s, u"{0}"_s}},
  };
  for (const auto& c : cases) EXPECT_EQ(PhrasesOf(*texts.Phrases(), c.text), c.phrases) << c.text;

  const PhraseBreaker::Phrases found = texts.Phrases()->Find(u"おてつだいとおてつだい"_s);
  // The word has five characters and the one between the two, at 5, belongs to neither, so the
  // second starts at 6.
  EXPECT_EQ(found.words, (std::vector<PhraseBreaker::Span>{{0, 5}, {6, 11}}));

  texts.SetLanguage("DE");
  EXPECT_EQ(texts.Phrases(), nullptr) << "languages that set spaces need no help";
}

}  // namespace
}  // namespace kelvo
