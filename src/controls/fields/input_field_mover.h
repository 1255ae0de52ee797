#pragma once

#include <QPointer>
#include <optional>

#include "controls/component_ext.h"

namespace kelvo {

class TQ_RichInputField;

// Keeps the field being typed in clear of a phone's keyboard: when one of the fields inside the mover takes the
// keyboard, the content slides up until that field stands in the upper quarter of the canvas, and it slides back when
// typing ends. Tab and Shift+Tab go to the next field by where it stands, row by row, ahead of the window's own order
// of controls. Closing the keyboard ends typing.
//
//   InputFieldMover { moveableContent: form; ColumnLayout { id: form; ... } }
class InputFieldMover : public ComponentExt {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* moveableContent MEMBER MoveableContent REQUIRED)

 public:
  // Where the focused field ends up, as a share of the canvas's height counted from its bottom.
  static constexpr double focus_pos = 0.75;
  // Fields within this many units of each other in height stand on one row.
  static constexpr double kRowTolerance = 2;
  static constexpr double kMoveTime = 0.3;
  static constexpr double kNextFieldDelay = 0.5;

  explicit InputFieldMover(QQuickItem* parent = nullptr);
  ~InputFieldMover() override;

  // The next field after `from` among the fields inside the mover, by rows top to bottom and left to right; backwards
  // the other way round. Null at the end.
  TQ_RichInputField* NextField(const TQ_RichInputField* from, bool forwards) const;

  QQuickItem* MoveableContent = nullptr;

 protected:
  void itemChange(ItemChange change, const ItemChangeData& value) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnFocusChanged();
  void OnKeyboardVisibleChanged();
  void MoveUp();
  void MoveBack();
  void SlideTo(double y);
  void GoToNext(bool forwards);

  QPointer<QQuickWindow> m_window;
  QPointer<TQ_RichInputField> m_focusedField;
  QPointer<TQ_RichInputField> m_toActivateField;
  std::optional<double> m_contentInitialY;
  bool m_bFocusFieldHasKeyboard = false;
  Routine m_activate;
};

}  // namespace kelvo
