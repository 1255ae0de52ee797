/*
 * Checks how the Tab and arrow keys move the selection between buttons. Selected reads the caption
 * of the window's current selection after each key, and the stage's clock drives the repeats of a
 * held key.
 */
#include "controls/selection.h"

#include <QtTest/qtest.h>
#include <QtTest/qtest_gui.h>
#include <gtest/gtest.h>

#include "controls/captioned_item.h"
#include "support/stage.h"

namespace kelvo {
namespace {

struct SelectionTest : testing::Test, Stage {
  QString Selected() {
    const auto* selected = qobject_cast<CaptionedItem*>(Selection::Current(&window));
    return selected ? selected->Text() : "none";
  }
};

TEST_F(SelectionTest, TabSkipsWhatIsCoveredDisabledOrOffTheScreen) {
  Show(
      "Item { anchors.fill: parent; Button { text: 'covered' } Scrim {} Button { y: 200; text: 'A' }"
      "Button { y: 400; text: 'off'; enabled: false } Button { y: -400; text: 'gone' } Button { y: 600; text: 'B' } }");
  // The third Tab wraps round from the last button to the first, and Shift+Tab wraps back.
  for (const char* expected : {"A", "B", "A"}) {
    finger.Key(Qt::Key_Tab);
    EXPECT_EQ(Selected(), expected);
  }
  finger.Key(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(Selected(), "B");
}

TEST_F(SelectionTest, ArrowsMoveByPlaceAndRepeatWhileHeld) {
  Show("Grid { columns: 2; Repeater { model: 12; Button { text: index; width: 300 } } }");
  finger.Tap("0");
  // Even numbers are in the left column, so Right from 1 has nowhere to go and stays.
  for (const auto& [key, expected] : {std::pair{Qt::Key_Right, "1"},
                                      {Qt::Key_Right, "1"},
                                      {Qt::Key_Down, "3"},
                                      {Qt::Key_Left, "2"},
                                      {Qt::Key_Up, "0"}}) {
    finger.Key(key);
    EXPECT_EQ(Selected(), expected);
  }

  // The press moves from 0 to 2; between 0.45 and 0.65 seconds two repeats lead to 6.
  QTest::keyPress(&window, Qt::Key_Down);
  device.Advance(0.45);
  EXPECT_EQ(Selected(), "2");
  device.Advance(0.2);
  EXPECT_EQ(Selected(), "6");
  QTest::keyRelease(&window, Qt::Key_Down);
  device.Advance(1);
  EXPECT_EQ(Selected(), "6");
}

}  // namespace
}  // namespace kelvo
