#include "controls/fallback_fonts.h"

#include <QFont>

#include "controls/theme.h"

namespace kelvo::FallbackFonts {

void Use(const QString& language) {
  // Each language's own face first, so that a Korean label doesn't take its Han from the Japanese face.
  QStringList han{"Noto Sans CJK SC", "Noto Sans CJK JP", "Noto Sans CJK KR"};
  const int own = language == "JA" ? 1 : language == "KO" ? 2 : 0;
  han.move(own, 0);
  // Noto Sans goes before the Asian faces, which have Cyrillic of their own, drawn wider.
  for (const QLatin1StringView family : {Theme::Font, Theme::BoldFont}) {
    QFont::removeSubstitutions(family);
    QFont::insertSubstitutions(family, QStringList{"Noto Sans"} + han);
  }
}

}  // namespace kelvo::FallbackFonts
