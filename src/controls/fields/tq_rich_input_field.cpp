/*
 * Stands between an editor item, reached through its property names, and the rest of the program:
 * m_text holds the accepted text, the editor what is on screen. Setters hand their text to Store,
 * and typing reaches it through OnEdited, which filters and shortens first. Gains and losses of
 * focus meet in UpdateFocused, which raises the signals for the end of editing. The editor has to
 * be set by the time componentComplete runs, which fills and connects it.
 */
#include "controls/fields/tq_rich_input_field.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QScopedValueRollback>
#include <algorithm>

#include "controls/selection.h"
#include "controls/set_property.h"
#include "model/profile_locale.h"
#include "platform/tq_native_android.h"

namespace kelvo {
namespace {

using ContentType = TQ_RichInputField::ContentType;

// Whether `character` may follow `before`.
bool Admits(ContentType type, const QString& before, QChar character) {
  if (type == ContentType::EmailAddress) return !character.isSpace();
  if (type != ContentType::IntegerNumber && type != ContentType::DecimalNumber) return true;
  // A minus can only open a number, so "5-" stays "5".
  if (character == '-') return before.isEmpty();
  if (character >= '0' && character <= '9') return true;
  return type == ContentType::DecimalNumber && character == TQNativeAndroid::GetDecimalSeperator() &&
         !before.contains(character);
}

}  // namespace

TQ_RichInputField::TQ_RichInputField(QQuickItem* parent) : ComponentExt(parent) {
  // As a focus scope the field passes its active focus on to the editor, which componentComplete
  // marks as the focused item inside it.
  setFlag(ItemIsFocusScope);
  setActiveFocusOnTab(true);
  setAcceptedMouseButtons(Qt::LeftButton);
}

void TQ_RichInputField::SetText(const QString& text) {
  // A cursor of -1 leaves the place to Store.
  if (Store(WithoutRefusedSign(text), -1)) emit onValueChanged(Text());
}

void TQ_RichInputField::SetTextWithoutNotify(const QString& text) { Store(WithoutRefusedSign(text), -1); }

void TQ_RichInputField::SetContentType(ContentType type) {
  if (SetProperty(this, m_contentType, type, &TQ_RichInputField::settingsChanged)) {
    // A change of type resets the masking, so a caller who wants another masking has to set it
    // after the type.
    SetUseAsteriskChar(type == ContentType::Password);
  }
}

void TQ_RichInputField::SetCharacterLimit(int limit) {
  SetProperty(this, m_characterLimit, limit, &TQ_RichInputField::settingsChanged);
}

void TQ_RichInputField::SetUseAsteriskChar(bool masked) {
  SetProperty(this, m_masked, masked, &TQ_RichInputField::settingsChanged);
}

void TQ_RichInputField::SetKeyboardIMEAction(KeyboardIMEAction action) {
  SetProperty(this, m_KeyboardIMEAction, action, &TQ_RichInputField::settingsChanged);
}

void TQ_RichInputField::SetGlobalPointSize(int size) {
  SetProperty(this, m_pointSize, size, &TQ_RichInputField::settingsChanged);
}

void TQ_RichInputField::SetGlobalFontAsset(const QString& family) {
  if (!family.isEmpty()) SetProperty(this, m_font, family, &TQ_RichInputField::settingsChanged);
}

void TQ_RichInputField::ActivateInputField() {
  forceActiveFocus();
  // Asked for separately, because focusing a field that already has the focus changes nothing and
  // wouldn't bring back a keyboard that was closed.
  QGuiApplication::inputMethod()->show();
}

void TQ_RichInputField::componentComplete() {
  ComponentExt::componentComplete();
  Editor->setFocus(true);
  // Until the field is focused, clicks fall through the editor to the field, which decides on the
  // release whether to start editing.
  Editor->setAcceptedMouseButtons(Qt::NoButton);
  Editor->installEventFilter(this);
  // Text that was set before now is only in m_text, since Store leaves the editor alone until the
  // component is complete.
  Store(m_text, -1);
  // Qt doesn't publish the editors' classes, so their signals can only be named.
  connect(Editor, SIGNAL(textChanged()), this, SLOT(OnEdited()));
}

void TQ_RichInputField::itemChange(ItemChange change, const ItemChangeData& value) {
  ComponentExt::itemChange(change, value);
  // Tearing a screen down hides its fields and takes their focus as well. Whatever could be that waits for the end of
  // the frame, so that a half-destroyed screen hears nothing.
  if (change == ItemActiveFocusHasChanged) {
    // Gaining the focus, or losing it to another item in the same scope, counts at once. A loss
    // that leaves hasFocus set came from further out and waits; if the focus is back by then,
    // UpdateFocused finds no change.
    if (value.boolValue || !hasFocus()) return UpdateFocused();
    FrameLoop::Instance().Late(this, [this] { UpdateFocused(); });
  } else if (change == ItemVisibleHasChanged && !value.boolValue && m_isFocused) {
    FrameLoop::Instance().Late(this, [this] {
      // The field may have been shown again before the frame ended.
      if (!isVisible()) DeactivateInputField();
    });
  }
}

bool TQ_RichInputField::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::InputMethod) return false;
  // Returning true swallows the event before the editor sees it.
  if (!Selection::TakesKeys(this)) return true;
  if (event->type() != QEvent::KeyPress || multiLine) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
  // Holding the key down submits once, though the repeats are swallowed too.
  if (!key->isAutoRepeat()) Submit();
  return true;
}

// Running into either end of the text doesn't leave the field.
void TQ_RichInputField::keyPressEvent(QKeyEvent* event) {
  event->setAccepted(event->key() == Qt::Key_Left || event->key() == Qt::Key_Right);
}

// Without accepting the press the field would get no release.
void TQ_RichInputField::mousePressEvent(QMouseEvent* event) { event->accept(); }

// Editing starts on the release, so that a form can be scrolled by its fields.
void TQ_RichInputField::mouseReleaseEvent(QMouseEvent* event) {
  if (contains(event->position())) ActivateInputField();
}

void TQ_RichInputField::OnEdited() {
  // Store's own write raises textChanged as well, and must not be taken for typing.
  if (m_writingToEditor) return;
  const QString typed = Editor->property("text").toString();
  if (typed == m_text) return;
  const int typedCursor = Editor->property("cursorPosition").toInt();

  QString text;
  qsizetype cursor = 0;
  for (qsizetype i = 0; i < typed.size(); ++i) {
    // Each character is judged against what was kept so far, so pasted text obeys the same rules
    // as typing. In an integer field "1a2" with the cursor at 2 becomes "12" with the cursor at 1.
    if (Admits(m_contentType, text, typed[i])) text += typed[i];
    if (i < typedCursor) cursor = text.size();
  }
  // What is too much comes off what was just typed, and never leaves half a character.
  if (m_characterLimit > 0 && text.size() > m_characterLimit) {
    // The cut ends at the cursor: with a limit of 4, "abXcd" with the cursor at 3 loses the X and
    // leaves the cursor at 2.
    qsizetype from = std::max<qsizetype>(0, cursor - (text.size() - m_characterLimit));
    if (from > 0 && text[from].isLowSurrogate()) --from;
    text.remove(from, cursor - from);
    cursor = from;
  }
  const QString accepted = WithoutRefusedSign(text);
  // The dropped minus stood before the cursor: "-5" with the cursor at 2 becomes "5" with the
  // cursor at 1.
  if (accepted != text && cursor > 0) --cursor;
  // A refused character is still wiped from the editor here, but m_text stays the same and no
  // signal goes out.
  if (Store(accepted, static_cast<int>(cursor))) emit onValueChanged(Text());
}

bool TQ_RichInputField::IsNumeric() const {
  return m_contentType == ContentType::IntegerNumber || m_contentType == ContentType::DecimalNumber;
}

int TQ_RichInputField::KeyboardHints() const {
  Qt::InputMethodHints hints = m_AllowKeyboardSuggestions ? Qt::ImhNone : Qt::ImhNoPredictiveText;
  // Whole numbers get this keyboard too, since one with digits only would lack the minus.
  if (IsNumeric()) hints |= Qt::ImhFormattedNumbersOnly;
  if (m_contentType == ContentType::EmailAddress) hints |= Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase;
  if (m_contentType == ContentType::Password) {
    hints |= Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase;
  }
  return hints.toInt();
}

int TQ_RichInputField::EnterKeyType() const {
  static constexpr Qt::EnterKeyType kTypes[] = {Qt::EnterKeyDefault, Qt::EnterKeyGo,   Qt::EnterKeySearch,
                                                Qt::EnterKeySend,    Qt::EnterKeyNext, Qt::EnterKeyDone};
  // The action's value is the index, so the table has to keep the order and length of the enum.
  return kTypes[static_cast<int>(m_KeyboardIMEAction)];
}

QString TQ_RichInputField::WithoutRefusedSign(const QString& text) const {
  if (allowNegativeValue) return text;
  if (m_contentType == ContentType::IntegerNumber) {
    // A lone "-" reads as 0 and stays until a digit follows. The wider type lets even -2147483648
    // be negated.
    const qint64 whole = text.toInt();
    if (whole < 0) return QString::number(-whole);
  } else if (m_contentType == ContentType::DecimalNumber) {
    Decimal amount;
    if (ProfileLocale::TryParse(text, amount) && amount.IsNegative()) {
      return ProfileLocale::AsCurrencyNoSymbol(amount.Abs(), true);
    }
  }
  return text;
}

bool TQ_RichInputField::Store(const QString& text, int cursor) {
  // Equal text isn't written again, which would disturb the cursor and the selection.
  if (isComponentComplete() && Editor->property("text").toString() != text) {
    const QScopedValueRollback writing(m_writingToEditor, true);
    Editor->setProperty("text", text);
    // A text that isn't being edited shows its beginning.
    if (cursor < 0) cursor = m_isFocused ? static_cast<int>(text.size()) : 0;
    Editor->setProperty("cursorPosition", cursor);
  }
  // Comes after the editor's update, so that listeners find both texts in step.
  return SetProperty(this, m_text, text, &TQ_RichInputField::contentChanged);
}

void TQ_RichInputField::UpdateFocused() {
  // Several paths lead here, some of them delayed; only a real change goes on, so each end of
  // editing is reported once.
  if (m_isFocused == hasActiveFocus()) return;
  const bool focused = m_isFocused = hasActiveFocus();
  Editor->setAcceptedMouseButtons(focused ? Qt::LeftButton : Qt::NoButton);
  Editor->setProperty("cursorPosition", focused ? m_text.size() : 0);
  // A number is usually replaced, not added to.
  if (focused && IsNumeric()) QMetaObject::invokeMethod(Editor, "selectAll");

  // A handler may destroy the field, so each later step checks that it still exists.
  const QPointer<TQ_RichInputField> self(this);
  // Goes before the signal, so that onEndEdit carries the text as a subclass has rewritten it.
  if (!focused) OnEditingEnded();
  if (self && !focused) emit onEndEdit(Text());
  if (self) emit onFocusEvent(this, focused);
}

void TQ_RichInputField::Submit() {
  const QPointer<TQ_RichInputField> self(this);
  // Moves the focus before the event is raised, so onEndEdit can arrive ahead of onImeActionEvent.
  if (handleIMEActions) m_KeyboardIMEAction == KeyboardIMEAction::Next ? HandleNextAction() : DeactivateInputField();
  if (self) emit onImeActionEvent(this, m_KeyboardIMEAction);
}

void TQ_RichInputField::HandleNextAction() {
  // A neighbour named by the screen wins, then the one to the right, then the one below; with none
  // of them editing ends.
  QQuickItem* next = m_NextIMESelectable;
  if (!next) next = Selection::Neighbour(this, Selection::Direction::Right);
  if (!next) next = Selection::Neighbour(this, Selection::Direction::Down);
  next ? next->forceActiveFocus(Qt::TabFocusReason) : DeactivateInputField();
}

}  // namespace kelvo
