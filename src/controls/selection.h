#pragma once

#include <QObject>
#include <QPointF>

#include "platform/frame_loop.h"

class QQuickItem;
class QQuickWindow;

namespace kelvo {

// The selected control is the one that has the keyboard. A control is selectable when Tab stops at it.
namespace Selection {

enum class Direction { Left, Right, Up, Down };

// Null when nothing is selected.
QQuickItem* Current(const QQuickWindow* window);
void Clear(const QQuickWindow* window);
// Whether a control may act on a key: it is shown, enabled and under no blocker.
bool TakesKeys(const QQuickItem* control);
// The nearest control that way, or null. Left and right stay within the row.
QQuickItem* Neighbour(const QQuickItem* control, Direction direction);

}  // namespace Selection

// Moves a window's selection. A press on anything but the selected control clears it, while a press on empty space
// keeps it; Tab and the arrow keys go from control to control.
class SelectionInput : public QObject {
  Q_OBJECT

 public:
  explicit SelectionInput(QQuickWindow& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnPress(QPointF scenePoint);
  void OnTab(bool forward);
  void Move(Selection::Direction direction, double repeatAfter);

  QQuickWindow& m_window;
  Routine m_repeat;
};

}  // namespace kelvo
