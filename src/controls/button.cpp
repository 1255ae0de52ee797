/*
 * Turns mouse and key events into clicks. A press sets the pressed state, moves test it against
 * the item's bounds, and a lost grab clears it, so that a later release clicks nothing. Keys leave
 * the pressed state alone and go through OnSubmit, which by default ends in OnClick as well.
 */
#include "controls/button.h"

#include "controls/input_blocker.h"
#include "controls/set_property.h"

namespace kelvo {

Button::Button(QQuickItem* parent) : CaptionedItem(parent) {
  setAcceptedMouseButtons(Qt::LeftButton);
  setActiveFocusOnTab(true);
}

void Button::SetGlyph(const QString& glyph) { SetProperty(this, m_glyph, glyph, &Button::glyphChanged); }

void Button::SetPressed(bool pressed) { SetProperty(this, m_pressed, pressed, &Button::pressedChanged); }

void Button::OnClick() { emit Clicked(); }

void Button::mousePressEvent(QMouseEvent*) {
  forceActiveFocus(Qt::MouseFocusReason);
  SetPressed(true);
}

// Qt turns the second of two quick taps into a double click; for a button it is just another press.
void Button::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void Button::mouseMoveEvent(QMouseEvent* event) { SetPressed(contains(event->position())); }

void Button::mouseReleaseEvent(QMouseEvent* event) {
  // Read before SetPressed clears it.
  const bool clicked = m_pressed && contains(event->position());
  SetPressed(false);
  // Last, since the button may be gone once OnClick returns.
  if (clicked && isEnabled()) OnClick();
}

void Button::mouseUngrabEvent() { SetPressed(false); }

void Button::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter) return event->ignore();
  // A held key submits once: its repeats do nothing, yet aren't ignored as other keys are.
  if (!event->isAutoRepeat() && isVisible() && !InputBlocker::Covers(this)) OnSubmit();
}

void Button::focusInEvent(QFocusEvent* event) {
  CaptionedItem::focusInEvent(event);
  // A press focuses with MouseFocusReason, so it leaves this off.
  const bool byKey = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
  SetProperty(this, m_keyboardFocus, byKey, &Button::keyboardFocusChanged);
}

void Button::focusOutEvent(QFocusEvent* event) {
  CaptionedItem::focusOutEvent(event);
  SetProperty(this, m_keyboardFocus, false, &Button::keyboardFocusChanged);
}

}  // namespace kelvo
