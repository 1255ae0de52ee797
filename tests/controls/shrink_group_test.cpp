/*
 * Checks that the labels of a shrink group all show their captions at one size, at which the
 * longest still fits. The tests read the font that is really shown and measure captions with
 * QFontMetricsF, so what they expect doesn't depend on the group's own arithmetic. The fixture
 * puts labels in a group by hand, and the last test expects the same of the buttons in a
 * ButtonRow.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>

#include "controls/label.h"
#include "controls/shrink_group.h"
#include "controls/theme.h"
#include "support/stage.h"

namespace kelvo {
namespace {

struct ShrinkGroupTest : testing::Test, Stage {
  // Three captions of a row, each with the same room, one of them far too long for it.
  void SetUp() override {
    Show(
        "Row { ShrinkGroup { id: row; objectName: 'row' }"
        "Label { objectName: 'short'; width: 240; shrink: true; shrinkGroup: row; text: 'Go' }"
        "Label { objectName: 'long'; width: 240; shrink: true; shrinkGroup: row; text: 'Kontoauszüge' }"
        "Label { objectName: 'middle'; width: 240; shrink: true; shrinkGroup: row; text: 'Belohnen' } }");
  }
  QFont ShownFont(const char* name) {
    // The font belongs to the inner text item, which is where the shrunken size shows.
    return Named<Label>(name)->property("textItem").value<QQuickItem*>()->property("font").value<QFont>();
  }
  // Works out the width the caption would have at another size, with the shown font otherwise
  // unchanged.
  double WidthAt(const char* name, int size) {
    QFont font = ShownFont(name);
    font.setPixelSize(size);
    return QFontMetricsF(font).horizontalAdvance(Named<Label>(name)->Text());
  }
};

TEST_F(ShrinkGroupTest, ARowShowsAllItsCaptionsAtTheSizeItsLongestFitsAt) {
  const int size = Named<ShrinkGroup>("row")->Size();
  ASSERT_GT(size, 0);
  EXPECT_LT(size, Theme::BodySize) << "the long caption needs to shrink";
  for (const char* name : {"short", "long", "middle"}) {
    EXPECT_EQ(ShownFont(name).pixelSize(), size) << name;
    EXPECT_LE(WidthAt(name, size), 240) << name << " fits its room";
    EXPECT_FALSE(Named<Label>(name)->IsTruncated()) << name;
  }
  // Two pixels more must already be too wide, so that a group that shrinks too far fails as well.
  EXPECT_GT(WidthAt("long", size + 2), 240) << "no larger size would do";
}

TEST_F(ShrinkGroupTest, GrowsBackWhenItsLongestCaptionGetsShorterOrGoes) {
  Named<Label>("long")->SetText("Ja");
  finger.LayOut();
  EXPECT_EQ(ShownFont("short").pixelSize(), Theme::BodySize);
  EXPECT_EQ(ShownFont("long").pixelSize(), Theme::BodySize);

  Named<Label>("long")->SetText("Kontoauszüge");
  finger.LayOut();
  EXPECT_LT(ShownFont("short").pixelSize(), Theme::BodySize);
  // The label is deleted without a call to the group, so the end of one member has to be enough to
  // let the others grow.
  delete Named<Label>("long");
  finger.LayOut();
  EXPECT_EQ(ShownFont("short").pixelSize(), Theme::BodySize) << "a caption that is gone no longer holds the row back";
}

// A button's caption is only as wide as its text, so it must measure against its room, not against itself, or the
// row would shrink step by step to the smallest size.
TEST(ShrinkGroupRow, TheButtonsOfARowShrinkTheirCaptionsAsOneAndNoFurther) {
  Stage stage;
  stage.Show(
      "ButtonRow { width: 900; Button { objectName: 'ok'; text: 'OK' }"
      "Button { objectName: 'save'; text: 'Einstellungen speichern' } }");
  // The button's words, not its icon, which is a label too.
  const auto caption = [&stage](const char* name) -> Label* {
    for (Label* label : stage.Named<QQuickItem>(name)->findChildren<Label*>())
      if (!label->IsIcon()) return label;
    return nullptr;
  };
  // The && checks the button before caption is called, which would otherwise search a null item.
  ASSERT_TRUE(stage.Named<QQuickItem>("save") && caption("save"));
  const auto font = [&](const char* name) {
    return caption(name)->property("textItem").value<QQuickItem*>()->property("font").value<QFont>();
  };
  const int size = font("save").pixelSize();
  EXPECT_LT(size, Theme::BodySize);
  EXPECT_EQ(font("ok").pixelSize(), size);
  EXPECT_FALSE(caption("save")->IsTruncated())
      << size << " room " << caption("save")->property("room").toDouble() << " width " << caption("save")->width()
      << " implicit " << caption("save")->implicitWidth() << " fit " << caption("save")->property("fitSize").toInt();
  // The comparison is with the label's room property and not its width, which follows the text.
  QFont larger = font("save");
  larger.setPixelSize(size + 2);
  EXPECT_GT(QFontMetricsF(larger).horizontalAdvance(caption("save")->Text()),
            caption("save")->property("room").toDouble())
      << "no larger size would do";
}

}  // namespace
}  // namespace kelvo
