#include <gmock/gmock.h>

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include "controls/label.h"
#include "controls/theme.h"
#include "model/locale.h"
#include "platform/text_table.h"
#include "support/printers.h"
#include "support/stage.h"

namespace kelvo {
namespace {

struct Fonts : testing::Test, Stage {
  ~Fonts() override { TextTable::Instance().SetLanguage("EN"); }

  // The faces that draw a text, in order, and whether any glyph is the empty box of a missing character.
  // Qt keeps the faces that it found for a font and size, so each language is drawn at a size of its own, as if the
  // app had started in it.
  static QStringList FacesOf(const QString& text, bool bold, int size) {
    QFont font{QString(bold ? Theme::BoldFont : Theme::Font)};
    font.setBold(bold);
    font.setPixelSize(size);
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList faces;
    for (const QGlyphRun& run : layout.glyphRuns()) {
      faces << run.rawFont().familyName() + " " + run.rawFont().styleName() +
                   (run.glyphIndexes().contains(0) ? " with a box" : "");
    }
    return faces;
  }
};

TEST_F(Fonts, DrawEveryLanguageInFacesOfItsOwnWithLinesAsTallAsEnglish) {
  const struct {
    const char* language;
    QStringList faces;
  } cases[] = {
      {"EN", {"Quicksand Medium Regular"}}, {"DE", {"Quicksand Medium Regular"}}, {"ES", {"Quicksand Medium Regular"}},
      {"PT", {"Quicksand Medium Regular"}}, {"IT", {"Quicksand Medium Regular"}}, {"FR", {"Quicksand Medium Regular"}},
      {"RU", {"Noto Sans Regular"}},        {"KO", {"Noto Sans CJK KR Regular"}}, {"ZH", {"Noto Sans CJK SC Regular"}},
      {"JA", {"Noto Sans CJK JP Regular"}},
  };
  auto* label = Show<Label>("Label { text: 'Ag' }");
  auto* bold = Show<Label>("Label { bold: true; text: 'Ag' }");
  auto* shrinking = Show<Label>("Label { shrink: true; width: 400; text: 'Ag' }");
  auto* shrinkingBold = Show<Label>("Label { shrink: true; bold: true; width: 400; text: 'Ag' }");
  // Quicksand's lines at a smaller size, for the shrinking labels.
  auto* english = Show<Label>("Label { text: 'Ag' }");
  const double height = label->implicitHeight();
  const double baseline = label->baselineOffset();
  int size = Theme::BodySize;
  for (const auto& c : cases) {
    TextTable::Instance().SetLanguage(c.language);
    ++size;
    // Its name in its own letters: Hangul, Han, kana, Cyrillic or accented Latin.
    const QString text = Locale::GetLanguageNativeName(c.language);
    EXPECT_EQ(FacesOf(text, false, size), c.faces) << c.language;
    for (const QString& face : FacesOf(text, true, size))
      EXPECT_TRUE(face.endsWith(" Bold")) << c.language << ": " << face;
    for (Label* shown : {label, bold}) {
      shown->SetText(text + "\n" + text);
      finger.LayOut();
      EXPECT_EQ(shown->implicitHeight(), 2 * height) << c.language;
      EXPECT_EQ(shown->baselineOffset(), baseline) << c.language;
    }
    // A label that shrinks by itself keeps its full height, with a line as tall as Quicksand's at the size it draws,
    // in the middle.
    for (Label* shown : {shrinking, shrinkingBold}) {
      for (const QString& said : {text, QStringList(5, text).join(" ")}) {
        shown->SetText(said);
        finger.LayOut();
        const int drawn =
            shown->property("textItem").value<QObject*>()->property("fontInfo").toMap()["pixelSize"].toInt();
        english->setProperty("size", drawn);
        english->setProperty("bold", shown == shrinkingBold);
        finger.LayOut();
        EXPECT_EQ(shown->implicitHeight(), height) << c.language << " at " << drawn;
        EXPECT_EQ(shown->baselineOffset(), (height - english->implicitHeight()) / 2 + english->baselineOffset())
            << c.language << " at " << drawn;
      }
      EXPECT_LT(shown->property("textItem").value<QObject*>()->property("fontInfo").toMap()["pixelSize"].toInt(),
                Theme::BodySize)
          << c.language << " is long enough to shrink";
    }
  }
}

}  // namespace
}  // namespace kelvo
