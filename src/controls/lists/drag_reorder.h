#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <functional>
#include <vector>

#include "platform/callback.h"
#include "platform/frame_loop.h"

class QQmlComponent;
class QQuickItem;

namespace kelvo {

class BaseScrollItem;
class LongPressGesture;
class ScrollDragIndicator;
class ScrollList;
class TQTween;

// What a screen does when one of its rows has been dragged to a new place.
template <typename TViewItem>
class ReorderHandler {
 public:
  // The row now stands at `to` among the list's rows, having stood at `from`. Not called for a row that lands where it
  // was lifted.
  virtual void OnRowMoved(TViewItem& row, int from, int to) = 0;
  // Asked when the finger lets go, before the row moves; it stays lifted until `answer` comes. True lets it glide into
  // the gap, false sends it back to where it was lifted, and nothing moves. Every drop lands unless a screen says
  // otherwise.
  virtual void AskBeforeLanding(TViewItem& /*row*/, int /*from*/, int /*to*/, Callback<bool> answer) { answer(true); }

 protected:
  ~ReorderHandler() = default;
};

// Lets a finger rearrange the rows of a vertical list. A long press on a row (on a LongPressGesture inside it) lifts
// the row onto the screen's own layer, where it follows the finger; a gap as tall as the row opens where it would land,
// and the list scrolls by itself while the finger is near its top or bottom edge. When the finger lifts, or the gesture
// is cancelled in any way, the row glides into the gap and takes that place among the rows, unless the screen, asked
// first, sends it back to where it was lifted. The screen owns it.
class DragReorder : public QObject {
  Q_OBJECT

 public:
  using Moved = std::function<void(BaseScrollItem& row, int from, int to)>;
  using Ask = std::function<void(BaseScrollItem& row, int from, int to, Callback<bool> answer)>;

  static constexpr double kAutoScrollMargin = 120;
  // Units a second.
  static constexpr double kAutoScrollSpeed = 800;
  // How far a row may follow the finger sideways.
  static constexpr double kMaxDragX = 50;
  static constexpr double kGlideSeconds = 0.3;

  // `layer` is the screen, above the list; `gapTemplate` makes a ScrollDragIndicator.
  DragReorder(ScrollList& list, QQuickItem& layer, QQmlComponent* gapTemplate, Moved moved, Ask ask = {});
  ~DragReorder() override;

  // Listens to the long presses of the rows the list shows; it does so by itself whenever the list has made its rows.
  void AttachRows();

  bool IsDragging() const;
  // Dropped, and held lifted until the screen answers.
  bool IsWaiting() const { return m_waiting; }
  BaseScrollItem* DraggedRow() const;
  ScrollDragIndicator* Gap() const;
  // The shadow under the lifted row, there while a row is lifted.
  QQuickItem* Shadow() const { return m_shadow; }

 private:
  void OnLongPressedItem(BaseScrollItem& row, LongPressGesture& gesture);
  void Lift(BaseScrollItem& row, LongPressGesture& gesture);
  void Move(QPointF scenePoint, bool scrolls);
  void PlaceGap(int index);
  double EdgeSpeed(QPointF contentPoint);
  void Drop();
  void Answered(bool granted);
  void Glide(QPointF to, bool lands);
  void Land();
  void ComeBack();
  void Abandon();
  void SetDraggingMode(bool dragging);
  void DiscardShadow();

  QPointer<ScrollList> m_list;
  QPointer<QQuickItem> m_layer;
  QPointer<QQmlComponent> m_gapTemplate;
  Moved m_moved;
  Ask m_ask;

  QPointer<BaseScrollItem> m_dragItem;
  QPointer<LongPressGesture> m_gesture;
  std::vector<QPointer<BaseScrollItem>> m_listNonDragItems;
  QPointer<ScrollDragIndicator> m_dragIndicator;
  QPointer<QQuickItem> m_shadow;
  QPointer<QQuickItem> m_dragParent;
  QPointF m_dragStartTouchPos;
  QPointF m_dragStartItemPos;
  QPointF m_lastPoint;
  int m_dragStartIndex = 0;
  int m_dragIndicatorIndex = 0;
  double m_scrollHeight = 0;
  bool m_returning = false;
  bool m_waiting = false;
  // Counts the drops, so that an answer that comes too late for its own drop is not taken for the next one's.
  int m_drops = 0;
  QPointer<TQTween> m_fade;
  Routine m_edgeScroll;
};

// The same for rows of one class, whose moves a screen's handler takes.
template <typename TViewItem>
class DragReorderOf : public DragReorder {
 public:
  DragReorderOf(ScrollList& list, QQuickItem& layer, QQmlComponent* gapTemplate, ReorderHandler<TViewItem>& handler)
      : DragReorder(
            list, layer, gapTemplate,
            [&handler](BaseScrollItem& row, int from, int to) {
              handler.OnRowMoved(static_cast<TViewItem&>(row), from, to);
            },
            [&handler](BaseScrollItem& row, int from, int to, Callback<bool> answer) {
              handler.AskBeforeLanding(static_cast<TViewItem&>(row), from, to, std::move(answer));
            }) {}

  TViewItem* DraggedRow() const { return static_cast<TViewItem*>(DragReorder::DraggedRow()); }
};

}  // namespace kelvo
