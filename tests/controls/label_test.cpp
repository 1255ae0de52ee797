#include <gtest/gtest.h>

#include <QFont>
#include <QTextLayout>

#include "controls/label.h"
#include "controls/theme.h"
#include "platform/text_table.h"
#include "support/stage.h"

namespace kelvo {
namespace {

constexpr QChar kWordJoiner(0x2060);

// A Japanese sentence with the app's word for a chore in it, which Qt alone would break anywhere.
const QString kSentence = u"きょうのおてつだいをおわらせました"_s;
const QString kChore = u"おてつだい"_s;

// As wide as this many kana, which are square.
double Kana(double count) { return count * Theme::BodySize; }

struct LabelLines : testing::Test, Stage {
  ~LabelLines() override { TextTable::Instance().SetLanguage("EN"); }

  QQuickItem* Glyphs(Label* label) { return label->property("textItem").value<QQuickItem*>(); }

  // Where each line of the drawn text starts, counted in the label's own text, and how wide the widest line is.
  // Laid out as the text item lays out its lines, whose number it tells and which must agree.
  struct Lines {
    std::vector<qsizetype> starts;
    double widest = 0;
  };
  Lines LinesOf(Label* label) {
    const QString shown = label->ShownText();
    QTextLayout layout(shown, Glyphs(label)->property("font").value<QFont>());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    Lines lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(label->width());
      lines.starts.push_back(line.textStart() - shown.first(line.textStart()).count(kWordJoiner));
      lines.widest = std::max(lines.widest, line.naturalTextWidth());
    }
    layout.endLayout();
    EXPECT_EQ(static_cast<int>(lines.starts.size()), Glyphs(label)->property("lineCount").toInt());
    return lines;
  }

  // The widths, from the word's own to the whole sentence's, at which some line starts inside the chore's word.
  std::vector<int> WidthsThatBreakTheWord(Label* label) {
    const qsizetype word = kSentence.indexOf(kChore);
    std::vector<int> broken;
    for (int characters = kChore.size(); characters <= kSentence.size(); ++characters) {
      label->setWidth(Kana(characters + 0.5));
      finger.LayOut();
      const Lines lines = LinesOf(label);
      EXPECT_LE(lines.widest, label->width()) << characters << " characters wide";
      for (const qsizetype start : lines.starts)
        if (start > word && start < word + kChore.size()) broken.push_back(characters);
    }
    return broken;
  }
};

TEST_F(LabelLines, AJapaneseLineBreaksBetweenPhrasesAndNeverInsideTheAppsOwnWords) {
  auto* label = Show<Label>("Label { wrap: true; text: '" + kSentence + "' }");
  EXPECT_FALSE(WidthsThatBreakTheWord(label).empty()) << "the sentence needs the help in English, or proves nothing";

  TextTable::Instance().SetLanguage("JA");
  EXPECT_TRUE(WidthsThatBreakTheWord(label).empty());
  EXPECT_EQ(label->Text(), kSentence) << "only the drawn text carries joiners";
  EXPECT_TRUE(label->ShownText().contains(kWordJoiner));

  // The phrase that the word begins is too long for this line, and breaks after all, but past the word.
  label->setWidth(Kana(7));
  finger.LayOut();
  EXPECT_EQ(LinesOf(label).starts, (std::vector<qsizetype>{0, 4, 11}));
}

// ICU takes "おてつだいをおわらせました" for one phrase, longer than these lines.
TEST_F(LabelLines, APhraseWiderThanTheLineBreaksWithinItAndFillsTheLineBefore) {
  TextTable::Instance().SetLanguage("JA");
  auto* label = Show<Label>("Label { wrap: true; text: '" + kSentence + "' }");
  label->setWidth(Kana(10.5));
  finger.LayOut();
  EXPECT_EQ(LinesOf(label).starts, (std::vector<qsizetype>{0, 10})) << "not a short first line of \"きょうの\"";

  label->setWidth(Kana(3));
  finger.LayOut();
  const Lines lines = LinesOf(label);
  EXPECT_GE(lines.starts.size(), 5U);
  EXPECT_LE(lines.widest, label->width());
  EXPECT_LE(Glyphs(label)->property("contentWidth").toDouble(), label->width());
}

TEST_F(LabelLines, AWrappedJapaneseLabelStillElidesAndMeasuresAsItIsDrawn) {
  TextTable::Instance().SetLanguage("JA");
  auto* label = Show<Label>("Label { wrap: true; maximumLineCount: 2; text: '" + kSentence + kSentence + "' }");
  label->setWidth(Kana(7));
  finger.LayOut();
  EXPECT_TRUE(label->IsTruncated());
  EXPECT_EQ(Glyphs(label)->property("lineCount").toInt(), 2);

  // Rows are measured before they are shown, and must come out as tall as the label that then shows them.
  // At nine characters a line holds one of the words whole, where it would otherwise take nine kana.
  const QString chores = kChore + kChore + kChore;
  auto* open = Show<Label>("Label { wrap: true; text: '" + chores + "' }");
  for (const int characters : {6, 9, 12}) {
    open->setWidth(Kana(characters + 0.5));
    finger.LayOut();
    const double lines = open->WrappedHeight(chores, open->width(), 0) / open->WrappedHeight(chores, open->width(), 1);
    EXPECT_EQ(lines, Glyphs(open)->property("lineCount").toInt()) << characters;
    // The kana come from a taller face than ours, but the lines are as tall as ours, measured or drawn.
    EXPECT_EQ(open->WrappedHeight(chores, open->width(), 0), open->implicitHeight()) << characters;
  }
}

TEST_F(LabelLines, LeavesMarkupTagsLabelsThatDontWrapAndOtherLanguagesAsTheyAre) {
  TextTable::Instance().SetLanguage("JA");
  auto* marked =
      Show<Label>(u"Label { wrap: true; markup: true; width: 600; text: '<b>おてつだい</b>と&amp;おこづかい' }"_s);
  QString shown = marked->ShownText();
  EXPECT_TRUE(shown.contains(u"<b>お"_s) && shown.contains(u"</b>と&amp;お"_s)) << shown.toStdString();
  EXPECT_EQ(shown.remove(kWordJoiner), marked->Text());

  auto* line = Show<Label>("Label { shrink: true; width: 200; text: '" + kSentence + "' }");
  EXPECT_EQ(line->ShownText(), kSentence);
  EXPECT_LE(Glyphs(line)->property("contentWidth").toDouble(), line->width()) << "it still shrinks";

  auto* wrapped = Show<Label>("Label { wrap: true; width: 400; text: '" + kSentence + "' }");
  TextTable::Instance().SetLanguage("EN");
  EXPECT_EQ(wrapped->ShownText(), kSentence);
}

}  // namespace
}  // namespace kelvo
