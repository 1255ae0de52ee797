#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include "support/environment.h"

namespace kelvo {
namespace {

// The theme names every type size, glyph size, radius and width that the screens use. A screen may lay those out
// (two margins beside a card, seven day columns of a calendar), but it never makes a size of its own by scaling one.
struct Rule {
  const char* what;
  QRegularExpression pattern;
};

QStringList Offences(const QString& text, const Rule& rule) {
  QStringList found;
  const QStringList lines = text.split(u'\n');
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (rule.pattern.match(lines[i]).hasMatch()) found << QStringLiteral("%1: %2").arg(i + 1).arg(lines[i].trimmed());
  }
  return found;
}

TEST(ThemeScale, ScreensTakeTheirSizesFromTheThemeByName) {
  const Rule rules[] = {
      {"a theme value scaled by a fraction",
       QRegularExpression(QStringLiteral(R"(Theme\.\w+\s*\*\s*\d*\.\d|\d*\.\d+\s*\*\s*Theme\.\w+)"))},
      // Half a line's width is where a stroke centred on an edge reaches; that is geometry, not a new size.
      {"a theme value divided",
       QRegularExpression(QStringLiteral(R"(Theme\.(?!lineWidth\b|borderWidth\b|strokeWidth\b)\w+\s*/\s*\d)"))},
      {"a type or glyph size worked out on the spot",
       QRegularExpression(QStringLiteral(R"(\b(size|boxSize|textSize)\s*:\s*[^/]*Theme\.\w+\s*[-+*])"))},
      // An inner corner may follow its outer one less the inset between them, so only scaling is refused.
      {"a corner radius scaled from the theme's",
       QRegularExpression(QStringLiteral(R"(\bradius\s*:.*(Theme\.\w+\s*\*|\*\s*Theme\.))"))},
  };

  int files = 0;
  QDirIterator it(SourcePath(QStringLiteral("src")), {QStringLiteral("*.qml")}, QDir::Files,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QFile file(it.next());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QString text = QString::fromUtf8(file.readAll());
    ++files;
    for (const Rule& rule : rules) {
      const QStringList found = Offences(text, rule);
      EXPECT_TRUE(found.isEmpty()) << rule.what << " in " << file.fileName().toStdString() << ":\n  "
                                   << found.join(QStringLiteral("\n  ")).toStdString();
    }
  }
  EXPECT_GT(files, 100);
}

}  // namespace
}  // namespace kelvo
