/*
 * Checks the small helpers for ordered field lists and for text: e-mail addresses, version
 * numbers, random strings, line breaks and capitals. They share the fixture because one of them
 * writes to the device log, which the test reads back.
 */
#include "model/collections.h"

#include "model/form_fields.h"

#include "model/string_ext.h"

#include "model/model_fixture.h"

namespace kelvo {
namespace {

using Helpers = ModelFixture;

TEST_F(Helpers, MergeMapsWithoutOverwritingOrReordering) {
  FormFields fields{{"user", "a"}, {"os", "android"}};
  // A name that is present keeps its value, so os stays android, and new names go to the end.
  Dictionary::AddRange(fields, {{"os", "other"}, {"name", "Mia"}});
  // The call returns a reference to the stored text, created empty at first, so the two appends
  // give xy.
  Dictionary::GetOrCreateElement(fields, "new") += "x";
  Dictionary::GetOrCreateElement(fields, "new") += "y";
  EXPECT_EQ(Dictionary::debugString(fields), "[user:a, os:android, name:Mia, new:xy]");
}

TEST_F(Helpers, CheckEmailAddresses) {
  for (const char* text : {"a@b.c", "first.last@mail.example.org"}) EXPECT_TRUE(StringExt::IsValidEmail(text)) << text;
  // There must be exactly one @ with text before it, and a dot inside the part after it; the dot
  // in a.b@cd does not count.
  for (const char* text : {"", "a.bc", "@b.cd", "a.b@cd", "a@.cd", "a@b.cd.", "a@b@c.de", "a@b"}) {
    EXPECT_FALSE(StringExt::IsValidEmail(text)) << text;
  }
}

TEST_F(Helpers, TurnVersionsIntoNumbers) {
  // The parts weigh 1,000,000, 1,000 and 1, and an unreadable part counts as 0. Parts are not
  // limited to 999, so a minor part of 1000 carries over into the major one.
  const std::pair<const char*, qint64> cases[] = {
      {"2.13.5", 2'013'005}, {"1.2.x", 1'002'000}, {" 1 .+1000.0", 2'000'000}, {"", 0}, {"3.0", 0}};
  for (const auto& [version, number] : cases) EXPECT_EQ(StringExt::getVersionLong(version), number) << version;
  // Two of the texts lack three parts, yet just one line is logged.
  EXPECT_THAT(device.LogLines(), testing::ElementsAre("version string must have 3 parts"));
}

TEST_F(Helpers, MakeRandomBase64Text) {
  EXPECT_THAT(StringExt::RandomString(8).toStdString(), testing::MatchesRegex("[A-Za-z0-9+/]{8}"));
  // Base64 comes in groups of four characters, so a length of 10 is rounded up to 12, with one of
  // them padding.
  EXPECT_THAT(StringExt::RandomString(10).toStdString(), testing::MatchesRegex("[A-Za-z0-9+/]{11}="));
  EXPECT_NE(StringExt::RandomString(32), StringExt::RandomString(32));
}

TEST_F(Helpers, WrapWordsGreedily) {
  // At width 5, "aa bb" just fits. A longer word is not split but gets its own line, and runs of
  // white space shrink to one space.
  for (const auto& [text, wrapped] :
       {std::pair{"aa bb cc", "aa bb\ncc"}, {"a abcdefgh ij", "a\nabcdefgh\nij"}, {"a\r\n\tb", "a b"}, {"   ", ""}}) {
    EXPECT_EQ(StringExt::FormatTextWithLineBreaks(text, 5), wrapped);
  }
}

TEST_F(Helpers, UpperCaseOnlyTheFirstLetter) {
  const std::pair<QString, QString> cases[] = {{"once", "Once"},     {"einmalig", "Einmalig"},
                                               {"éclair", "Éclair"}, {"1回だけ", "1回だけ"},
                                               {"Daily", "Daily"},   {"", ""},
                                               {"𐐨x", "𐐀x"}};
  for (const auto& [text, upper] : cases) EXPECT_EQ(StringExt::UpperFirst(text), upper) << text;
}

}  // namespace
}  // namespace kelvo
