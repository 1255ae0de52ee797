/*
 * Turns a fixed table of chore themes into translated names, keywords and picture paths, and picks
 * the theme for a chore. The table is built in the current language when it is first asked for and
 * rebuilt after a language change; the picture maps are filled once, by Start, and don't depend on
 * the language. A chore leads to a row number, the number to a ThemeInfo, and that to a ThemeData
 * with its paths looked up. The state behind this sits in the single ChoreThemes instance.
 */
#include "robot/chore_themes.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>

#include "model/allowance.h"
#include "model/events.h"
#include "platform/log.h"
#include "platform/text_table.h"

namespace kelvo {
namespace {

using ThemeInfo = ChoreThemes::ThemeInfo;
using ThemeData = ChoreThemes::ThemeData;
using enum ChoreThemes::ThemeBotAnimation;

struct Row {
  const char* nameKey;
  // The middle of its pictures' names: theme_<pictures>_mess, _clean and _thumb.
  const char* pictures;
  ChoreThemes::ThemeBotAnimation robot;
  // Its keywords' keys are this with 01, 02 and so on.
  const char* keywordPrefix;
  // Has to agree with the numbered keys in the text table: 6 after THEME_KEYWORD_CAT_ asks for
  // THEME_KEYWORD_CAT_01 to THEME_KEYWORD_CAT_06, and a key past the count is not read.
  int keywordCount;
  // Set when it borrows the clean scene of another theme.
  const char* cleanPictures = nullptr;
};

// Chores are stored with their row's position, so new rows go at the end.
constexpr Row kRows[] = {
    {"THEME_NAME_BEDROOM", "bedroom", CLEAN, "THEME_KEYWORD_BEDROOM_", 6},
    {"THEME_NAME_BATHROOM", "bathroom", CLEAN, "THEME_KEYWORD_BATHROOM_", 8},
    {"THEME_NAME_KITCHEN", "kitchen", CLEAN, "THEME_KEYWORD_KITCHEN_", 11},
    {"THEME_NAME_LIVINGROOM", "livingroom", CLEAN, "THEME_KEYWORD_LIVINGROOM_", 13},
    {"THEME_NAME_DINNER", "dinner", CLEAN, "THEME_KEYWORD_DINNER_", 11},
    {"THEME_NAME_LAUNDRYROOM", "laundry", CLEAN, "THEME_KEYWORD_LAUNDRY_", 10},
    {"THEME_NAME_YARD", "yard", YARD, "THEME_KEYWORD_YARD_", 16},
    {"THEME_NAME_CAT", "cat", CLEAN, "THEME_KEYWORD_CAT_", 6},
    {"THEME_NAME_DOG", "dog", CLEAN, "THEME_KEYWORD_DOG_", 7},
    {"THEME_NAME_FARM_ANIMALS", "farmanimals", ANIMALS, "THEME_KEYWORD_FARM_ANIMALS_", 20},
    {"THEME_NAME_READY_FOR_BED", "get_ready_bed", EVENING, "THEME_KEYWORD_READY_FOR_BED_", 9, "bathroom"},
    {"THEME_NAME_READY_FOR_MORNING", "get_ready_morning", MORNING, "THEME_KEYWORD_READY_FOR_MORNING_", 9, "bedroom"},
    {"THEME_NAME_HOMEWORK", "homework", HOMEWORK, "THEME_KEYWORD_HOMEWORK_", 11},
    {"THEME_NAME_OTHER_PETS", "other_pets", ANIMALS, "THEME_KEYWORD_OTHER_PETS_", 28},
    {"THEME_NAME_TRASH", "trash", CLEAN, "THEME_KEYWORD_TRASH_", 12},
    {"THEME_NAME_WASH_CAR", "wash_car", WASH_CAR, "THEME_KEYWORD_WASH_CAR_", 7},
    {"THEME_NAME_COOKING", "cooking", HOMEWORK, "THEME_KEYWORD_COOKING_", 24},
    {"THEME_NAME_EXERCISE", "exercise_and_sports", NONE, "THEME_KEYWORD_EXERCISE_", 33},
    {"THEME_NAME_MUSIC", "practicing_music", NONE, "THEME_KEYWORD_MUSIC_", 34},
};
constexpr int kRowCount = std::size(kRows);

// The picture fields are bare names without folder or ending, the form under which ByName files
// the paths. The row with get_ready_bed gets theme_bathroom_clean, theme_get_ready_bed_mess and
// theme_get_ready_bed_thumb.
ThemeInfo MakeThemeInfo(const Row& row) {
  const QString picture = "theme_%1_%2";
  ThemeInfo info{.name = Tr(row.nameKey),
                 .clean_bg = picture.arg(row.cleanPictures ? row.cleanPictures : row.pictures, "clean"),
                 .messy_bg = picture.arg(row.pictures, "mess"),
                 .thumb = picture.arg(row.pictures, "thumb"),
                 .bot_animation = row.robot};
  for (int number = 1; number <= row.keywordCount; ++number) {
    info.keywords << Tr(row.keywordPrefix + QString::number(number).rightJustified(2, '0')).toLower();
  }
  return info;
}

QStringList PicturesMatching(const QStringList& patterns) {
  QStringList pictures;
  for (const QString& file : QDir(":/assets/themes").entryList(patterns)) pictures << "themes/" + file;
  return pictures;
}

// Strips folder and ending to get the key, so themes/theme_cat_mess.svg is filed under
// theme_cat_mess. When two paths share a name, the later one stays.
QHash<QString, QString> ByName(const QStringList& pictures) {
  QHash<QString, QString> map;
  for (const QString& picture : pictures) map.insert(QFileInfo(picture).baseName(), picture);
  return map;
}

bool SameTheme(const std::optional<ThemeData>& a, const std::optional<ThemeData>& b) {
  return a && b ? a->theme == b->theme : !a && !b;
}

}  // namespace

const std::vector<ThemeInfo>& ThemeInfo::ThemeInfos() {
  ChoreThemes& themes = Instance();
  // Checked here, so that nobody who hears of a new language before we do can read the old names.
  const QString language = TextTable::Instance().Language();
  if (language != themes.m_themeInfosLanguage) ResetThemeInfos();

  // Empty on the first call and after a reset. The rows go in by the order of kRows, which makes a
  // position here the same as a stored theme number.
  if (themes.m_themeInfos.empty()) {
    themes.m_themeInfosLanguage = language;
    for (const Row& row : kRows) themes.m_themeInfos.push_back(MakeThemeInfo(row));
  }
  return themes.m_themeInfos;
}

void ThemeInfo::ResetThemeInfos() { Instance().m_themeInfos.clear(); }

// The range is checked against kRowCount, so a number that is no row, such as -1, gives null
// without the table being built.
const ThemeInfo* ThemeInfo::GetThemeInfo(int theme) {
  return theme >= 0 && theme < kRowCount ? &ThemeInfos()[theme] : nullptr;
}

int ThemeInfo::GetRandomThemeIndex() { return QRandomGenerator::global()->bounded(kRowCount); }

// A keyword counts once however often it occurs, and it is found inside longer words too: a
// keyword "cat" would match "education".
int ThemeInfo::GetBestThemeIndexForText(const QString& text) {
  const QString words = text.trimmed().toLower();
  // A language that needs fewer keywords leaves the rest empty.
  const auto occurs = [&](const QString& keyword) { return !keyword.isEmpty() && words.contains(keyword); };

  int best = 0;
  qsizetype bestCount = 0;
  for (int theme = 0; theme < kRowCount; ++theme) {
    const qsizetype count = std::ranges::count_if(GetThemeInfo(theme)->keywords, occurs);
    // Only a higher count replaces the best so far: with counts 1, 2, 2 the second row stays.
    if (count > bestCount) {
      best = theme;
      bestCount = count;
    }
  }
  return best;
}

int ThemeInfo::GetBestThemeIndexForChoreEvent(const ChoreEvent* chore) {
  if (!chore) return -1;
  // A stored number outside the table isn't an error; the text decides instead.
  if (GetThemeInfo(chore->theme)) return chore->theme;
  return GetBestThemeIndexForText(chore->chorename + ' ' + chore->choredesc);
}

void ThemeInfo::MakeSpriteMaps(const QStringList& themeSprites, const QStringList& thumbSprites) {
  ChoreThemes& themes = Instance();
  if (themes.m_hasSpriteMaps) return;
  themes.m_hasSpriteMaps = true;
  themes.m_mapThemeSprites = ByName(themeSprites);
  themes.m_mapThumbSprites = ByName(thumbSprites);
  Log::Info(
      QString("made sprite maps %1 %2").arg(themes.m_mapThemeSprites.size()).arg(themes.m_mapThumbSprites.size()));
}

// Gives an empty string when no picture is filed under the name, as is the case before
// MakeSpriteMaps has run.
QString ThemeInfo::CleanSprite() const { return Instance().m_mapThemeSprites.value(clean_bg); }

QString ThemeInfo::MessySprite() const { return Instance().m_mapThemeSprites.value(messy_bg); }

QString ThemeInfo::ThumbSprite() const { return Instance().m_mapThumbSprites.value(thumb); }

// Without a chore the index is -1, GetThemeInfo gives null and the result is empty. The strings
// are copies, so the result outlives a reset of the table, but its name stays in the old language.
std::optional<ThemeData> ThemeData::GetThemeData(const ChoreEvent* chore) {
  const int theme = ThemeInfo::GetBestThemeIndexForChoreEvent(chore);
  const ThemeInfo* info = ThemeInfo::GetThemeInfo(theme);
  if (!info) return std::nullopt;
  return ThemeData{.name = info->name,
                   .theme = theme,
                   .messy = info->MessySprite(),
                   .clean = info->CleanSprite(),
                   .thumb = info->ThumbSprite(),
                   .bot_animation = info->bot_animation};
}

// A missing state equals only another missing one; it differs from a state whose two themes are
// both empty.
bool ChoreThemes::State::Equal(const std::optional<State>& a, const std::optional<State>& b) {
  if (!a || !b) return !a && !b;
  return SameTheme(a->done, b->done) && SameTheme(a->todo, b->todo);
}

void ChoreThemes::Start() {
  ThemeInfo::MakeSpriteMaps(PicturesMatching({"*_clean.svg", "*_mess.svg"}), PicturesMatching({"*_thumb.svg"}));
}

ChoreThemes::State ChoreThemes::GetState(const Allowance* child) {
  if (!child) return {};
  return {.done = ThemeData::GetThemeData(child->lastchore.get()),
          .todo = ThemeData::GetThemeData(child->nextchore.get())};
}

// The random index is always a row, from 0 to kRowCount - 1, so GetThemeInfo can't give null here.
QString ChoreThemes::GetRandomCleanImage() {
  return ThemeInfo::GetThemeInfo(ThemeInfo::GetRandomThemeIndex())->CleanSprite();
}

}  // namespace kelvo
