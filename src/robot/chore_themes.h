#pragma once

#include <QHash>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/single_instance.h"

namespace kelvo {

class Allowance;
class ChoreEvent;

// The themes that a chore can wear: a thumbnail, a messy and a clean scene, and something for the robot to do.
// A picture is a path under assets/, as `Picture` takes it; an empty path is no picture.
class ChoreThemes : public SingleInstance<ChoreThemes> {
 public:
  // The family of animations with which the robot acts a theme out.
  enum class ThemeBotAnimation { NONE, ANIMALS, CLEAN, EVENING, HOMEWORK, MORNING, WASH_CAR, YARD };

  // One row of the table of themes. A row's position is the number that the service stores with a chore.
  struct ThemeInfo {
    // The table in the current language. It, and every row taken from it, lasts until the language changes.
    static const std::vector<ThemeInfo>& ThemeInfos();
    static void ResetThemeInfos();
    // Null when there is no such row.
    static const ThemeInfo* GetThemeInfo(int theme);
    static int GetRandomThemeIndex();
    // The row with the most keywords in the text: the earlier of equals, and the first when nothing matches.
    static int GetBestThemeIndexForText(const QString& text);
    // The chore's own theme when that is a row, else the best for its name and description. -1 without a chore.
    static int GetBestThemeIndexForChoreEvent(const ChoreEvent* chore);
    // Files the pictures under their names. Only the first call counts.
    static void MakeSpriteMaps(const QStringList& themeSprites, const QStringList& thumbSprites);

    QString CleanSprite() const;
    QString MessySprite() const;
    QString ThumbSprite() const;

    QString name;
    QString clean_bg;
    QString messy_bg;
    QString thumb;
    ThemeBotAnimation bot_animation = ThemeBotAnimation::NONE;
    // In lower case.
    QStringList keywords;
  };

  // The theme of one chore, with its pictures looked up.
  struct ThemeData {
    static std::optional<ThemeData> GetThemeData(const ChoreEvent* chore);

    QString name;
    int theme = 0;
    QString messy;
    QString clean;
    QString thumb;
    ThemeBotAnimation bot_animation = ThemeBotAnimation::NONE;
  };

  // What a child's scene shows: the themes of the last chore and of the next.
  struct State {
    // Whether both give the same scene; only the theme numbers count.
    static bool Equal(const std::optional<State>& a, const std::optional<State>& b);

    std::optional<ThemeData> done;
    std::optional<ThemeData> todo;
  };

  // Takes in the app's pictures. Until then names and keywords work, but no theme has a picture.
  void Start();

  static State GetState(const Allowance* child);
  static QString GetRandomCleanImage();

 private:
  std::vector<ThemeInfo> m_themeInfos;
  QString m_themeInfosLanguage;
  bool m_hasSpriteMaps = false;
  QHash<QString, QString> m_mapThemeSprites;
  QHash<QString, QString> m_mapThumbSprites;
};

}  // namespace kelvo
