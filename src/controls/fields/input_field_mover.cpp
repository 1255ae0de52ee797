#include "controls/fields/input_field_mover.h"

#include <QKeyEvent>
#include <QQuickWindow>
#include <cmath>

#include "controls/fields/tq_rich_input_field.h"
#include "controls/scene_object_ext.h"
#include "controls/selection.h"
#include "controls/tq_tween.h"
#include "controls/ui_set_extensions.h"
#include "platform/log.h"
#include "platform/on_screen_keyboard.h"

namespace kelvo {
namespace {

bool KeyboardVisible() { return OnScreenKeyboard::HasInstance() && OnScreenKeyboard::Instance().IsVisible(); }

// In the canvas's space, y down.
QPointF CanvasPosition(const QQuickItem* item, const QQuickItem* canvas) {
  return item->mapToItem(canvas, QPointF(0, 0));
}

}  // namespace

InputFieldMover::InputFieldMover(QQuickItem* parent) : ComponentExt(parent) {
  if (OnScreenKeyboard::HasInstance()) {
    connect(&OnScreenKeyboard::Instance(), &OnScreenKeyboard::VisibleChanged, this,
            &InputFieldMover::OnKeyboardVisibleChanged);
  }
}

// Taking the item off its window moves the focus, which must no longer reach this half-destroyed mover.
InputFieldMover::~InputFieldMover() {
  if (OnScreenKeyboard::HasInstance()) disconnect(&OnScreenKeyboard::Instance(), nullptr, this, nullptr);
  if (!m_window) return;
  m_window->removeEventFilter(this);
  disconnect(m_window, nullptr, this, nullptr);
}

void InputFieldMover::itemChange(ItemChange change, const ItemChangeData& value) {
  if (change == ItemSceneChange) {
    if (m_window) {
      m_window->removeEventFilter(this);
      disconnect(m_window, nullptr, this, nullptr);
    }
    m_window = value.window;
    if (m_window) {
      connect(m_window, &QQuickWindow::activeFocusItemChanged, this, &InputFieldMover::OnFocusChanged);
    }
  }
  ComponentExt::itemChange(change, value);
}

void InputFieldMover::OnFocusChanged() {
  if (!MoveableContent || !m_window) return;
  TQ_RichInputField* field = nullptr;
  for (QQuickItem* item = m_window->activeFocusItem(); item && !field; item = item->parentItem()) {
    field = qobject_cast<TQ_RichInputField*>(item);
  }
  if (field && !isAncestorOf(field)) field = nullptr;
  // A control chosen while Tab waits for its field wins over that field.
  if (m_activate.IsRunning() && Selection::Current(m_window) && field != m_toActivateField) {
    m_activate.Cancel();
    m_toActivateField = nullptr;
  }
  if (field == m_focusedField) return;

  if (field) {
    Log::Debug("New Focus " + field->objectName());
    // Tab must reach this mover before the window's own keyboard navigation, which was installed earlier.
    if (!m_focusedField) m_window->installEventFilter(this);
    m_focusedField = field;
    m_bFocusFieldHasKeyboard = false;
  } else {
    Log::Debug("Lost Focus");
    m_window->removeEventFilter(this);
    m_focusedField = nullptr;
    MoveBack();
  }
  OnKeyboardVisibleChanged();
}

// The content goes up once the keyboard stands over the lower part of the screen: on a desktop, where there is none,
// a form stays put and can be scrolled as usual.
void InputFieldMover::OnKeyboardVisibleChanged() {
  const bool visible = KeyboardVisible();
  if (!m_focusedField) return;
  if (!m_bFocusFieldHasKeyboard && visible) {
    Log::Debug("FocusFieldHasKeyboard");
    m_bFocusFieldHasKeyboard = true;
    MoveUp();
  } else if (m_bFocusFieldHasKeyboard && !visible) {
    Log::Debug("FocusFieldHasKeyboard NOT");
    m_bFocusFieldHasKeyboard = false;
    if (m_window) Selection::Clear(m_window);
  }
}

bool InputFieldMover::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !m_focusedField) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) return false;
  // As with Qt's own focus chain, Tab with Control or Alt is someone else's.
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  GoToNext(key->key() == Qt::Key_Tab && !key->modifiers().testFlag(Qt::ShiftModifier));
  return true;
}

void InputFieldMover::GoToNext(bool forwards) {
  TQ_RichInputField* next = NextField(m_focusedField, forwards);
  if (!next) {
    Log::Debug("NextInputfield not found");
    if (m_window) Selection::Clear(m_window);
    return;
  }
  Log::Debug("NextInputfield found " + next->objectName());
  m_toActivateField = next;
  // The keyboard closes and opens again for the next field, as it would on a phone.
  if (m_window) Selection::Clear(m_window);
  m_activate = FrameLoop::Instance().After(kNextFieldDelay, this, [this] {
    Log::Debug("ActiveInputField");
    if (TQ_RichInputField* field = std::exchange(m_toActivateField, nullptr)) field->ActivateInputField();
  });
}

TQ_RichInputField* InputFieldMover::NextField(const TQ_RichInputField* from, bool forwards) const {
  if (!from) return nullptr;
  const QQuickItem* canvas = UISetExtensions::GetTopCanvas(this);
  if (!canvas) canvas = this;
  const QPointF origin = CanvasPosition(from, canvas);
  const auto sameRow = [](double a, double b) { return std::abs(a - b) <= kRowTolerance; };

  TQ_RichInputField* best = nullptr;
  QPointF bestAt;
  for (QQuickItem* item : SceneObjectExt::ActiveItems(const_cast<InputFieldMover*>(this))) {
    auto* field = qobject_cast<TQ_RichInputField*>(item);
    if (!field || field == from || !field->isVisible() || !field->isEnabled()) continue;
    const QPointF at = CanvasPosition(field, canvas);
    // Rows run downwards, and y grows downwards here.
    const bool follows = forwards ? (sameRow(at.y(), origin.y()) && at.x() > origin.x()) || at.y() > origin.y() + 2
                                  : (sameRow(at.y(), origin.y()) && at.x() < origin.x()) || at.y() < origin.y() - 2;
    if (!follows) continue;
    const bool better =
        !best ||
        (forwards ? at.y() < bestAt.y() - kRowTolerance || (sameRow(at.y(), bestAt.y()) && at.x() < bestAt.x())
                  : at.y() > bestAt.y() + kRowTolerance || (sameRow(at.y(), bestAt.y()) && at.x() > bestAt.x()));
    if (better) {
      best = field;
      bestAt = at;
    }
  }
  return best;
}

void InputFieldMover::MoveUp() {
  const QQuickItem* canvas = UISetExtensions::GetTopCanvas(MoveableContent);
  if (!canvas || !MoveableContent->parentItem()) return;
  if (!m_contentInitialY) m_contentInitialY = MoveableContent->y();
  const double fieldY = CanvasPosition(m_focusedField, canvas).y();
  const double wantedY = (1 - focus_pos) * canvas->height();
  // The content only ever goes up from where it began; y grows downwards.
  SlideTo(std::min(MoveableContent->y() + wantedY - fieldY, *m_contentInitialY));
}

void InputFieldMover::MoveBack() {
  if (m_contentInitialY) SlideTo(*m_contentInitialY);
}

void InputFieldMover::SlideTo(double y) {
  TQTween::RemoveAll(this);
  const QPointer<QQuickItem> content = MoveableContent;
  const double from = content->y();
  TQTween::Tween(this, 0, kMoveTime)
      .OnUpdate([content, from, y](double progress) {
        if (content) content->setY(from + (y - from) * std::clamp(progress, 0.0, 1.0));
      })
      .OnComplete([content, y] {
        if (content) content->setY(y);
      });
}

}  // namespace kelvo
