/*
 * Builds forms from QML snippets, types into their first field and checks its text, what its
 * editor displays and the order of its signals. Edit replaces the previous form, connects the
 * signals to the shared list and taps the field, so a test starts in the middle of editing with
 * "focus" already heard. That list outlives a call of Edit, and a test that compares it again has
 * to clear it first.
 */
#include <gmock/gmock.h>

#include "controls/fields/amount_field.h"
#include "controls/selection.h"
#include "support/model_values.h"
#include "support/stage.h"

namespace kelvo {
namespace {

using testing::ElementsAre;
using Field = TQ_RichInputField;

struct InputFieldTest : testing::Test, Stage {
  // Shows a column whose first control is the field under test, and taps that.
  void Edit(const QString& qml) {
    // The old form goes first, so that its fields can't be found in place of the new one. On the
    // first call the pointer is null, and deleting that does nothing.
    delete form;
    form = Show("ColumnLayout { width: 1000; " + qml + " }");
    field = finger.All<Field>().front();
    QObject::connect(field, &Field::onEndEdit, [this](const QString& text) { heard << "end " + text; });
    QObject::connect(field, &Field::onFocusEvent, [this](Field*, bool on) { heard << (on ? "focus" : "blur"); });
    QObject::connect(field, &Field::onImeActionEvent, [this] { heard << "action"; });
    finger.Tap(field);
  }

  QQuickItem* form = nullptr;
  Field* field = nullptr;
  QStringList heard;
};

TEST_F(InputFieldTest, TakesOnlyWhatItsKindAllows) {
  // Filtering drops characters rather than refusing the whole input: "0a7.-1" loses the letter,
  // the dot and the sign but keeps its leading zero, giving "071". A lone "-" stays, yet goes once
  // digits follow it. In "1,200.5.0" the comma and the second dot go, which leaves "1200.50".
  const struct {
    QString settings, typed, expected;
  } cases[] = {
      {"", "<b>Mia</b> & co", "<b>Mia</b> & co"},
      {"characterLimit: 3", "abcde", "abc"},
      {"contentType: TQ_RichInputFieldBase.EmailAddress", " a@b.c ", "a@b.c"},
      {"contentType: TQ_RichInputFieldBase.IntegerNumber", "-12", "12"},
      {"contentType: TQ_RichInputFieldBase.IntegerNumber", "-", "-"},
      {"contentType: TQ_RichInputFieldBase.IntegerNumber", "0a7.-1", "071"},
      {"contentType: TQ_RichInputFieldBase.IntegerNumber; allowNegativeValue: true", "-12", "-12"},
      {"contentType: TQ_RichInputFieldBase.DecimalNumber", "1,200.5.0", "1200.50"},
      {"contentType: TQ_RichInputFieldBase.DecimalNumber", "-12", "12.00"},
  };
  for (const auto& [settings, typed, expected] : cases) {
    Edit("TQ_RichInputField { " + settings + " }");
    finger.Type(typed);
    EXPECT_EQ(field->Text(), expected) << settings.toStdString();
    EXPECT_EQ(field->Editor->property("displayText").toString(), expected);
  }
}

TEST_F(InputFieldTest, DropsTheSignOfTheLowestInteger) {
  Edit("TQ_RichInputField { contentType: TQ_RichInputFieldBase.IntegerNumber }");
  // The positive counterpart, 2147483648, doesn't fit a 32-bit int, so negating the parsed number
  // as an int would overflow.
  field->SetText("-2147483648");
  EXPECT_EQ(field->Text(), "2147483648");
}

TEST_F(InputFieldTest, MasksAPasswordUntilToldOtherwise) {
  finger.UseTouch();
  Edit("TQ_RichInputField { contentType: TQ_RichInputFieldBase.Password }");
  finger.Type("abc");
  EXPECT_EQ(field->Editor->property("displayText").toString(), "•••");
  field->SetUseAsteriskChar(false);
  EXPECT_EQ(field->Editor->property("displayText").toString(), "abc");
}

TEST_F(InputFieldTest, TheActionKeyEndsEditingOrMovesOn) {
  Edit("TQ_RichInputField { text: 'a' }");
  finger.Key(Qt::Key_Return);
  // The end of editing, with its text, comes before the loss of focus, and the action comes last.
  EXPECT_THAT(heard, ElementsAre("focus", "end a", "blur", "action"));

  heard.clear();
  Edit("TQ_RichInputField { handleIMEActions: false }");
  finger.Key(Qt::Key_Return);
  // With handling off, the key is still reported but editing goes on, so neither "end" nor "blur"
  // is heard.
  EXPECT_THAT(heard, ElementsAre("focus", "action"));

  Edit(
      "TQ_RichInputField { keyboardIMEAction: TQ_RichInputFieldBase.Next } TQ_RichInputField { objectName: 'b' }"
      "TQ_RichInputField { objectName: 'c' }");
  finger.Key(Qt::Key_Return);
  // Typed text lands in whichever field has focus, so finding it in "b" shows that Next moved on
  // to the following field.
  finger.Type("x");
  EXPECT_EQ(Named<Field>("b")->Text(), "x");
  // An explicit next field wins over the one that follows. Focus has moved to "b" by now, so the
  // first field must be selected again before Enter.
  field->SetNextIMESelectable(Named("c"));
  field->Select();
  finger.Key(Qt::Key_Enter);
  EXPECT_TRUE(Named<Field>("c")->IsFocused());
}

TEST_F(InputFieldTest, SeveralLinesTakeEnterAndKeepTheCaretInView) {
  Edit("MultiLineField { lines: 2 }");
  for (const char* line : {"a", "b", "c"}) {
    finger.Type(line);
    finger.Key(Qt::Key_Return);
  }
  EXPECT_EQ(field->Text(), "a\nb\nc\n");
  // Three returns make four lines where two fit, so the editor must have moved up for the caret to
  // show.
  EXPECT_LT(field->Editor->y(), 0);
}

TEST_F(InputFieldTest, TakesNoTypingUnderABlockerAndLetsGoWhenHidden) {
  Edit("TQ_RichInputField {}");
  // The blocker swallows the text and Return but leaves the field in editing. Hence no "action" is
  // heard, and "yes" arrives without another tap.
  InputBlocker* blocker = InputBlocker::Over(window.Canvas());
  finger.Type("no");
  finger.Key(Qt::Key_Return);
  delete blocker;
  finger.Type("yes");
  form->setVisible(false);
  device.RunFrames();
  EXPECT_THAT(heard, ElementsAre("focus", "end yes", "blur"));
}

TEST_F(InputFieldTest, AnAmountIsReplacedByTypingAndTidiedAtTheEnd) {
  // German amounts have a decimal comma. The typed "2,5" replaces "9,00" instead of joining it,
  // and is filled up to "2,50" when editing ends.
  device.Android().SetLocale("de_DE");
  Edit("AmountField { text: '9,00' } Button { text: 'Save' }");
  auto* amount = static_cast<AmountField*>(field);
  finger.Type("2,5");
  finger.Tap("Save");
  EXPECT_THAT(heard, ElementsAre("focus", "end 2,50", "blur"));
  EXPECT_EQ(amount->Value(), Amount("2.5"));

  finger.Tap(field);
  finger.Type("abc");
  finger.Key(Qt::Key_Return);
  EXPECT_EQ(field->Text(), "0,00");
}

TEST_F(InputFieldTest, APressOnEmptySpaceKeepsTheSelectionAndOneOnAnythingElseEndsIt) {
  Edit("TQ_RichInputField {} PointerDownButton { text: 'Other'; implicitWidth: 200; implicitHeight: 200 }");
  // Nothing lies at this point. Had the tap ended the selection, the next one on the field would
  // add a "blur" and a second "focus".
  finger.Tap(QPointF(600, 1500));
  finger.Tap(field);
  EXPECT_THAT(heard, ElementsAre("focus"));
  finger.UseTouch();
  finger.Tap("Other");
  EXPECT_EQ(Selection::Current(&window), nullptr);
  EXPECT_FALSE(field->IsFocused());
}

}  // namespace
}  // namespace kelvo
