#pragma once

#include <QQmlEngine>
#include <QQuickItem>

namespace kelvo {

// Swallows every tap, drag and wheel step that falls on it.
class InputBlocker : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT

 public:
  explicit InputBlocker(QQuickItem* parent = nullptr);

  // A blocker that lies over everything else in `item`, and keeps its size.
  static InputBlocker* Over(QQuickItem* item);
  // Whether a blocker lies over `item`. Keys go by focus and not by place, so a control asks this before it acts on
  // one.
  static bool Covers(const QQuickItem* item);

 signals:
  void Tapped();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
};

// The visible children of `item` in the order in which they are painted.
QList<QQuickItem*> PaintOrder(const QQuickItem* item);

}  // namespace kelvo
