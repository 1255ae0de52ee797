#pragma once

#include <QQmlListProperty>
#include <optional>

#include "controls/component_ext.h"

namespace kelvo {

// How far a finger moves before its press becomes a drag, in window pixels: a tenth of an inch.
int DragThreshold();
void SetDragThresholdFor(double dotsPerInch);

// An item that takes over a press on itself or on anything inside it once the finger has moved by the drag threshold,
// which costs the pressed button its click. Of nested receivers, the innermost that can follow the drag's direction
// gets it. A control that drags something of its own keeps its press with setKeepMouseGrab(true).
class DragReceiver : public ComponentExt {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  explicit DragReceiver(QQuickItem* parent = nullptr);

  virtual bool CanScroll(Qt::Orientation direction) const = 0;
  // Points are in the window's space.
  virtual void OnInitializePotentialDrag() = 0;
  virtual void OnBeginDrag(QPointF point) = 0;
  virtual void OnDrag(QPointF point) = 0;
  virtual void OnEndDrag() = 0;
  // Notches of the wheel; positive moves the content to the right and down.
  virtual void OnScroll(QPointF notches) = 0;

 protected:
  // Whether a drag or a wheel step in this direction is this item's and not that of a receiver around it.
  virtual bool Claims(Qt::Orientation direction) const;

  bool childMouseEventFilter(QQuickItem* child, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void Press(const QSinglePointEvent& event);
  bool TryToBegin(const QSinglePointEvent& event);
  void Finish();

  std::optional<QPointF> m_pressPoint;
  bool m_hasDrag = false;
};

// Hands the drags and wheel steps that fall on it to other receivers, such as the header that a table's rows follow
// sideways. Around a list it gets what the list can't follow; inside a row it gets everything.
class DeferringDragHandler : public DragReceiver {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQmlListProperty<kelvo::DragReceiver> dragHandlers READ DragHandlersProperty)

 public:
  using DragReceiver::DragReceiver;

  bool CanScroll(Qt::Orientation direction) const override;
  void OnInitializePotentialDrag() override;
  void OnBeginDrag(QPointF point) override;
  void OnDrag(QPointF point) override;
  void OnEndDrag() override;
  void OnScroll(QPointF notches) override;

  // They live at least as long as this item takes input.
  QList<DragReceiver*> DragHandlers;

 protected:
  bool Claims(Qt::Orientation) const override { return true; }

 private:
  QQmlListProperty<DragReceiver> DragHandlersProperty() { return {this, &DragHandlers}; }
};

}  // namespace kelvo
