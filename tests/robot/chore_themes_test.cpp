#include "robot/chore_themes.h"

#include <gmock/gmock.h>

#include <QDir>
#include <nlohmann/json.hpp>

#include "model/allowance.h"
#include "model/events.h"
#include "platform/text_table.h"
#include "support/environment.h"
#include "support/test_device.h"

namespace kelvo {
namespace {

using ThemeInfo = ChoreThemes::ThemeInfo;
using State = ChoreThemes::State;

ChoreEventPtr Chore(int theme, const QString& name = {}, const QString& description = {}) {
  auto chore = std::make_shared<ChoreEvent>();
  chore->theme = theme;
  chore->chorename = name;
  chore->choredesc = description;
  return chore;
}

// A null chore leaves its side of the state empty, so two nulls give a state equal to State{}.
State StateOf(const ChoreEventPtr& last, const ChoreEventPtr& next) {
  Allowance child;
  child.lastchore = last;
  child.nextchore = next;
  return ChoreThemes::GetState(&child);
}

// The theme whose picture a chore's name gets, or -1 when no keyword of any theme is in it: the best theme is then the
// first, the bedroom, as if it had matched.
int ThemeFound(const QString& text) {
  // Only the text is lowered here, so a keyword is found only if the table holds it in lower case.
  const QString words = text.toLower();
  for (const ThemeInfo& info : ThemeInfo::ThemeInfos()) {
    for (const QString& keyword : info.keywords) {
      // Every string contains the empty one, so an empty keyword has to be skipped or any text
      // would count as found. The first hit only proves that some keyword matches; the theme
      // returned is the best over the whole table, which may be a later one.
      if (!keyword.isEmpty() && words.contains(keyword)) return ThemeInfo::GetBestThemeIndexForText(text);
    }
  }
  return -1;
}

class ChoreThemesTest : public testing::Test {
 protected:
  TestDevice device;
  ChoreThemes themes;
};

TEST_F(ChoreThemesTest, EveryThemeHasItsPicturesOnceStarted) {
  EXPECT_EQ(ThemeInfo::GetThemeInfo(0)->name, "Bedroom");
  // Read before Start() on purpose: the name is already there, the picture isn't.
  EXPECT_TRUE(ThemeInfo::GetThemeInfo(0)->ThumbSprite().isEmpty());

  themes.Start();
  ThemeInfo::MakeSpriteMaps({}, {});

  ASSERT_EQ(ThemeInfo::ThemeInfos().size(), 19u);
  for (const ThemeInfo& info : ThemeInfo::ThemeInfos()) {
    for (const QString& picture : {info.CleanSprite(), info.MessySprite(), info.ThumbSprite()}) {
      EXPECT_TRUE(QFileInfo(":/assets/" + picture).isFile()) << info.name;
    }
  }
  // ElementsAre takes this as the whole log, so any further line written while starting fails the
  // test too.
  EXPECT_THAT(device.LogLines(), testing::ElementsAre("made sprite maps 36 19"));
  EXPECT_TRUE(ChoreThemes::GetRandomCleanImage().endsWith("_clean.svg"));
}

TEST_F(ChoreThemesTest, EveryKeywordHasAnEnglishText) {
  QStringList keywords;
  for (const ThemeInfo& info : ThemeInfo::ThemeInfos()) keywords << info.keywords;
  // The total includes empty keywords, which stay in the lists, and changes whenever a keyword is
  // added or dropped.
  EXPECT_EQ(keywords.size(), 275);
  // Keys look like THEME_KEYWORD_DOG_01, so an entry with this in it is a key that found no text.
  // The filter minds case and looks for the lower-case form.
  EXPECT_THAT(keywords.filter("theme_keyword"), testing::IsEmpty());
}

TEST_F(ChoreThemesTest, ProposesAFittingThemeForEverydayChores) {
  const std::vector<std::pair<QString, int>> chores = {
      {"Make your bed", 0},        {"Clean the toilet", 1},   {"Scrub the kitchen sink", 2},
      {"Vacuum the carpet", 3},    {"Set the table", 4},      {"Fold the towels", 5},
      {"Mow the lawn", 6},         {"Scoop the litter", 7},   {"Take care of the dog", 8},
      {"Feed the chickens", 9},    {"Get ready for bed", 10}, {"Get ready for school", 11},
      {"Read for 20 minutes", 12}, {"Feed guinea pigs", 13},  {"Sort the recycling", 14},
      {"Wash the car", 15},        {"Help cook dinner", 16},  {"Soccer practice", 17},
      {"Practice the trumpet", 18}};
  // ThemeFound tells a real match from the fallback, so the 0 for "Make your bed" means that a
  // keyword was found.
  for (const auto& [text, theme] : chores) EXPECT_EQ(ThemeFound(text), theme) << text;
}

// Everyday chores as a family would write them, by language (tests/robot/chore_names/<language>.json), each with the
// theme whose picture it should get.
TEST_F(ChoreThemesTest, ProposesAFittingThemeForEverydayChoresInEveryLanguage) {
  const QDir folder(SourcePath("tests/robot/chore_names"));
  const QStringList files = folder.entryList({"*.json"}, QDir::Files, QDir::Name);
  const QStringList languages = QDir(SourcePath("assets/texts")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  EXPECT_EQ(files.size(), languages.size()) << "every language has its chores";
  for (const QString& file : files) {
    const QString language = file.section('.', 0, 0);
    // The files are named in lower case, but the table is given upper case: "de.json" selects
    // "DE". The themes follow the switch, so the same loop then reads that language's keywords.
    TextTable::Instance().SetLanguage(language.toUpper());
    const auto chores = nlohmann::json::parse(ReadFile(folder.filePath(file)).toStdString());
    // The texts are the keys of one JSON object, so a chore written twice counts once and leaves
    // the size short of 19.
    EXPECT_EQ(chores.size(), ThemeInfo::ThemeInfos().size()) << "one chore for each theme in " << language;
    for (const auto& [text, theme] : chores.items()) {
      EXPECT_EQ(ThemeFound(QString::fromStdString(text)), theme.get<int>()) << language << ": " << text;
    }
  }
  TextTable::Instance().SetLanguage("EN");
}

TEST_F(ChoreThemesTest, TheMostKeywordsWinAndThenTheEarlierTheme) {
  // "trash kitchen" is one keyword each for 2 and 14, so the earlier wins. Repeating "trash" adds
  // nothing and the tie stays. "TRASH Garbage" gives 14 two against one, whatever the case. The
  // last two texts match nothing and fall back to 0.
  const std::vector<std::pair<QString, int>> texts = {
      {"trash kitchen", 2}, {"trash trash kitchen", 2}, {"TRASH Garbage kitchen", 14}, {"Be kind", 0}, {" \t ", 0}};
  for (const auto& [text, theme] : texts) EXPECT_EQ(ThemeInfo::GetBestThemeIndexForText(text), theme) << text;
}

TEST_F(ChoreThemesTest, AChoreKeepsItsThemeUnlessThatIsUnknown) {
  EXPECT_EQ(ThemeInfo::GetBestThemeIndexForChoreEvent(Chore(17, "Walk the dog").get()), 17);
  // Themes run from 0 to 18, so 19 is just past the end and the text decides: the dog gives 8. The
  // next case does the same below the range, with "living room" split over name and description.
  EXPECT_EQ(ThemeInfo::GetBestThemeIndexForChoreEvent(Chore(19, "Walk the dog").get()), 8);
  EXPECT_EQ(ThemeInfo::GetBestThemeIndexForChoreEvent(Chore(-1, "Tidy the living", "room").get()), 3);
  // Having no chore is -1, unlike a text without keywords, which gets 0.
  EXPECT_EQ(ThemeInfo::GetBestThemeIndexForChoreEvent(nullptr), -1);
}

TEST_F(ChoreThemesTest, AChildsStateHoldsItsLastAndNextChore) {
  themes.Start();
  const State state = StateOf(Chore(10), Chore(15));
  ASSERT_TRUE(state.done && state.todo);
  EXPECT_EQ(state.done->messy, "themes/theme_get_ready_bed_mess.svg");
  // Theme 10 has a messy picture of its own but shares the bathroom's clean one, so a clean path
  // needn't name its theme.
  EXPECT_EQ(state.done->clean, "themes/theme_bathroom_clean.svg");
  EXPECT_EQ(state.todo->name, "Car wash");
  EXPECT_EQ(state.todo->bot_animation, ChoreThemes::ThemeBotAnimation::WASH_CAR);

  const State nobody = ChoreThemes::GetState(nullptr);
  EXPECT_FALSE(nobody.done || nobody.todo);
}

TEST_F(ChoreThemesTest, StatesAreEqualWhenTheirThemeNumbersAre) {
  const State state = StateOf(Chore(1), Chore(2, "Dishes"));
  // Names don't count: dishes and fridge are equal because both chores carry theme 2.
  EXPECT_TRUE(State::Equal(state, StateOf(Chore(1), Chore(2, "Fridge"))));
  EXPECT_TRUE(State::Equal(std::nullopt, std::nullopt));
  EXPECT_TRUE(State::Equal(State{}, StateOf(nullptr, nullptr)));
  EXPECT_FALSE(State::Equal(state, StateOf(Chore(3), Chore(2))));
  EXPECT_FALSE(State::Equal(state, StateOf(Chore(1), nullptr)));
  // An empty state and no state at all differ, though neither has a chore to show.
  EXPECT_FALSE(State::Equal(State{}, std::nullopt));
}

TEST(ChoreThemes, FollowsTheLanguageWhoseEmptyKeywordsMatchNothing) {
  const QTemporaryDir folder;
  WriteFile(folder.filePath("en/themes.json"), ReadFile(":/assets/texts/en/themes.json"));
  WriteFile(folder.filePath("de/themes.json"),
            R"({"THEME_NAME_DOG": "Hund", "THEME_KEYWORD_DOG_01": "Hund", "THEME_KEYWORD_CAT_01": ""})");
  TextTable texts(folder.path());
  ChoreThemes themes;
  EXPECT_EQ(ThemeInfo::GetThemeInfo(8)->name, "Dog");

  texts.SetLanguage("DE");
  EXPECT_EQ(ThemeInfo::GetThemeInfo(8)->name, "Hund");
  ASSERT_EQ(ThemeInfo::GetThemeInfo(7)->keywords.first(), "");
  // The empty cat keyword stays in the list but must not count. If it did, theme 7 would tie with
  // the dog's single "Hund" and win as the earlier one.
  EXPECT_EQ(ThemeInfo::GetBestThemeIndexForText("Den Hund füttern"), 8);
}

}  // namespace
}  // namespace kelvo
