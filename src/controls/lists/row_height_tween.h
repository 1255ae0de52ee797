#pragma once

#include <QPointer>
#include <functional>

class QQuickItem;

namespace kelvo {

class TQTween;

// Lets a list row that opens or closes pass through the heights between, over a moment, so that the rows below follow
// it rather than jump. The row's template takes `Height()` while it isn't -1, and its content's height otherwise.
class RowHeightTween {
 public:
  // `changed` runs at every new height; it tells the template.
  RowHeightTween(QQuickItem* row, std::function<void()> changed);

  double Height() const { return m_height; }
  // Call with the row's height before its content changed: the row is laid out for its new content, and then eases
  // from `from` to the height that content asks for, with an overshoot when it opens.
  void Run(double from, bool opening);
  // The row takes its content's height at once, as a recycled row must.
  void Stop();

 private:
  void Set(double height);

  QQuickItem* m_row;
  std::function<void()> m_changed;
  QPointer<TQTween> m_tween;
  double m_height = -1;
};

}  // namespace kelvo
