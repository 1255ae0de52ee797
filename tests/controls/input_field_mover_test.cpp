/*
 * Sets up a mover around a form with four fields, then drives it with taps, Tab presses and a
 * keyboard that comes and goes. The constructor shows the scene and raises the keyboard, so a test
 * about its absence must lower it first. Slides and focus changes take simulated time, which is
 * why the checks follow device.Advance.
 */
#include "controls/fields/input_field_mover.h"

#include <gmock/gmock.h>

#include "controls/fields/tq_rich_input_field.h"
#include "controls/selection.h"
#include "support/stage.h"

namespace kelvo {
namespace {

using Field = TQ_RichInputField;

// Two fields side by side low on the canvas, one under them, and one high up.
struct InputFieldMoverTest : testing::Test, Stage {
  InputFieldMoverTest() {
    Show(R"(
      InputFieldMover {
        objectName: "mover"; width: 1242; height: 2208; moveableContent: form
        Item {
          id: form; objectName: "form"; width: 1242; height: 2208
          TQ_RichInputField { objectName: "top"; x: 100; y: 200; width: 400 }
          TQ_RichInputField { objectName: "right"; x: 700; y: 1601; width: 400 }
          TQ_RichInputField { objectName: "left"; x: 100; y: 1600; width: 400 }
          TQ_RichInputField { objectName: "below"; x: 400; y: 1900; width: 400 }
        }
      })");
    form = Named("form");
    // As on a phone, where the keyboard comes up with the first field typed in.
    device.Keyboard().SetVisible(true);
  }

  Field* FieldNamed(const char* name) { return Named<Field>(name); }
  QString Focused() {
    // Focus may sit on an item inside the field, so this climbs the parents until it meets a
    // Field. An empty string means that no field holds focus.
    QQuickItem* item = window.activeFocusItem();
    while (item && !qobject_cast<Field*>(item)) item = item->parentItem();
    return item ? item->objectName() : QString();
  }

  QQuickItem* form = nullptr;
};

TEST_F(InputFieldMoverTest, SlidesALowFieldUpToTheUpperQuarterAndBackButNeverDown) {
  finger.Tap(FieldNamed("left"));
  // The field's top goes from 1600 to a quarter of the height, 0.25 * 2208 = 552, so the form must
  // move by 552 - 1600 = -1048.
  const double target = 0.25 * 2208 - 1600;
  // Upward is negative, so a value above -524 means that less than half of the way is done.
  EXPECT_GT(form->y(), target / 2) << "the slide takes its time";
  device.Advance(1);
  EXPECT_DOUBLE_EQ(form->y(), target);

  Selection::Clear(&window);
  device.Advance(1);
  EXPECT_EQ(form->y(), 0);

  finger.Tap(FieldNamed("top"));
  device.Advance(1);
  EXPECT_EQ(form->y(), 0) << "a field high up leaves the content where it began";
}

// "right" is declared before "left" but lies one unit lower, at 1601 against 1600, so declaration
// order would fail here.
TEST_F(InputFieldMoverTest, TabGoesRowByRowAndLeavesTheFormAtItsEnd) {
  const struct {
    const char* from;
    Qt::KeyboardModifiers modifiers;
    QString next;
  } cases[] = {
      {"top", {}, "left"},
      {"left", {}, "right"},
      {"right", {}, "below"},
      {"below", Qt::ShiftModifier, "right"},
      {"left", Qt::ShiftModifier, "top"},
      {"below", {}, ""},
  };
  for (const auto& [from, modifiers, next] : cases) {
    FieldNamed(from)->ActivateInputField();
    device.Advance(1);
    finger.Key(Qt::Key_Tab, modifiers);
    EXPECT_EQ(Focused(), "") << "the keyboard closes between fields";
    device.Advance(0.6);
    EXPECT_EQ(Focused(), next) << from;
  }
  device.Advance(1);
  EXPECT_EQ(form->y(), 0) << "leaving the last field slides the form back";
}

TEST_F(InputFieldMoverTest, WithoutAKeyboardNothingSlidesAndClosingTheKeyboardEndsTyping) {
  device.Keyboard().SetVisible(false);
  finger.Tap(FieldNamed("left"));
  device.Advance(1);
  EXPECT_EQ(form->y(), 0) << "a desktop's form stays where it is";
  EXPECT_EQ(Focused(), "left");

  // "left" still has focus, so raising the keyboard is enough to start the slide, without another
  // tap.
  device.Keyboard().SetVisible(true);
  device.Advance(1);
  EXPECT_DOUBLE_EQ(form->y(), 0.25 * 2208 - 1600) << "up once the keyboard is";
  device.Keyboard().SetVisible(false);
  device.Advance(1);
  EXPECT_EQ(Focused(), "");
  EXPECT_EQ(form->y(), 0);
}

TEST_F(InputFieldMoverTest, AFieldTappedWhileTabWaitsKeepsTheKeyboard) {
  finger.Tap(FieldNamed("top"));
  finger.Key(Qt::Key_Tab);
  // Still within the pause between Tab and the next field's focus. The move to "left" that is
  // pending must not take focus from "below" later.
  device.Advance(0.2);
  finger.Tap(FieldNamed("below"));
  device.Advance(1);
  EXPECT_EQ(Focused(), "below");
}

}  // namespace
}  // namespace kelvo
