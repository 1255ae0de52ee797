#pragma once

#include <QPointer>
#include <array>

#include "controls/drag_receiver.h"
#include "controls/scrollbar.h"

namespace kelvo {

// The scroll view: moves its content inside its viewport by drag, wheel, scroll bar and code, with momentum. Children
// that a template gives it go into the content, which is as large as the viewport unless `contentWidth` or
// `contentHeight` says otherwise. Positions and velocities have y growing downwards; a normalized position is 0 at the
// left or bottom end and 1 at the right or top end. Templates mostly use ScrollView or ScrollPage.
class TQ2DScrollRect : public DragReceiver {
  Q_OBJECT
  QML_ELEMENT
  Q_CLASSINFO("DefaultProperty", "contentData")
  Q_PROPERTY(QQmlListProperty<QObject> contentData READ ContentData)
  Q_PROPERTY(QQuickItem* content READ Content CONSTANT)
  Q_PROPERTY(QQuickItem* viewport READ Viewport CONSTANT)
  Q_PROPERTY(double contentWidth READ ContentWidth WRITE SetContentWidth NOTIFY contentSizeChanged)
  Q_PROPERTY(double contentHeight READ ContentHeight WRITE SetContentHeight NOTIFY contentSizeChanged)
  Q_PROPERTY(bool horizontal MEMBER Horizontal NOTIFY settingsChanged)
  Q_PROPERTY(bool vertical MEMBER Vertical NOTIFY settingsChanged)
  Q_PROPERTY(bool scrollEnabled READ IsScrollEnabled WRITE SetScrollEnabled NOTIFY settingsChanged)
  Q_PROPERTY(MovementType movementType MEMBER Movement NOTIFY settingsChanged)
  Q_PROPERTY(double elasticity MEMBER Elasticity NOTIFY settingsChanged)
  Q_PROPERTY(bool inertia MEMBER Inertia NOTIFY settingsChanged)
  Q_PROPERTY(double decelerationRate MEMBER DecelerationRate NOTIFY settingsChanged)
  Q_PROPERTY(double scrollSensitivity MEMBER ScrollSensitivity NOTIFY settingsChanged)
  Q_PROPERTY(kelvo::Scrollbar* horizontalScrollbar READ HorizontalScrollbar WRITE SetHorizontalScrollbar NOTIFY
                 settingsChanged)
  Q_PROPERTY(
      kelvo::Scrollbar* verticalScrollbar READ VerticalScrollbar WRITE SetVerticalScrollbar NOTIFY settingsChanged)
  Q_PROPERTY(ScrollbarVisibility horizontalScrollbarVisibility MEMBER m_horizontalVisibility NOTIFY settingsChanged)
  Q_PROPERTY(ScrollbarVisibility verticalScrollbarVisibility MEMBER m_verticalVisibility NOTIFY settingsChanged)
  Q_PROPERTY(double horizontalScrollbarSpacing MEMBER m_horizontalSpacing NOTIFY settingsChanged)
  Q_PROPERTY(double verticalScrollbarSpacing MEMBER m_verticalSpacing NOTIFY settingsChanged)

 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };
  Q_ENUM(MovementType)
  enum class ScrollbarVisibility { Permanent, AutoHide, AutoHideAndExpandViewport };
  Q_ENUM(ScrollbarVisibility)

  explicit TQ2DScrollRect(QQuickItem* parent = nullptr);
  ~TQ2DScrollRect() override;

  QQuickItem* Content() const { return m_content; }
  QQuickItem* Viewport() const { return m_viewport; }
  double ContentWidth() const { return m_content->width(); }
  void SetContentWidth(double width);
  double ContentHeight() const { return m_content->height(); }
  void SetContentHeight(double height);
  // How much of the content doesn't fit into the viewport.
  QSizeF HiddenSize() const;

  // Switched off, the view stands still for the user while the controls in it keep working.
  bool IsScrollEnabled() const { return m_scrollEnabled; }
  void SetScrollEnabled(bool enabled);
  bool IsActive() const { return m_scrollEnabled && isVisible(); }
  bool IsDragging() const { return m_dragging; }

  // A bar without a parent is put at the view's edge; any other stays where its template has it.
  Scrollbar* HorizontalScrollbar() const { return m_bars[kX]; }
  void SetHorizontalScrollbar(Scrollbar* bar) { SetScrollbar(bar, kX); }
  Scrollbar* VerticalScrollbar() const { return m_bars[kY]; }
  void SetVerticalScrollbar(Scrollbar* bar) { SetScrollbar(bar, kY); }

  // A value outside 0..1 is taken as it is, and the movement type corrects it at the end of the frame.
  QPointF NormalizedPositions() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
  void SetNormalizedPositions(QPointF position);
  double HorizontalNormalizedPosition() const { return NormalizedPositionOn(kX); }
  void SetHorizontalNormalizedPosition(double value) { SetNormalizedPositionOn(value, kX); }
  double VerticalNormalizedPosition() const { return NormalizedPositionOn(kY); }
  void SetVerticalNormalizedPosition(double value) { SetNormalizedPositionOn(value, kY); }
  // Scrolls no further than it takes to show `item`, which lies somewhere in the content, with `margin` around it.
  void ScrollIntoView(const QQuickItem* item, double margin = 0);
  // Moves the content by `distance` without it counting as a scroll, for content that changed its height above what is
  // in sight: a drag under way goes on from where the content now is, and the speed stays as it was.
  void ShiftContent(QPointF distance);

  // Units a second.
  QPointF Velocity() const { return m_velocity; }
  void SetVelocity(QPointF velocity);
  void StopMovement() { m_velocity = {}; }

  bool CanScroll(Qt::Orientation direction) const override;
  void OnInitializePotentialDrag() override { StopMovement(); }
  void OnBeginDrag(QPointF point) override;
  void OnDrag(QPointF point) override;
  void OnEndDrag() override;
  void OnScroll(QPointF notches) override;

  bool Horizontal = true;
  bool Vertical = true;
  MovementType Movement = MovementType::Clamped;
  // The seconds that the spring back from beyond an edge takes.
  double Elasticity = 0.1;
  bool Inertia = true;
  // The share of the velocity that is left after a second.
  double DecelerationRate = 0.135;
  // Units for each notch of the wheel.
  double ScrollSensitivity = 32;

 signals:
  // At the end of a frame in which the position or a size changed.
  void ValueChanged(QPointF normalizedPosition);
  // Whenever momentum has slowed, and shortly after the last wheel step with that step and zero.
  void VelocityDecay(QPointF previous, QPointF velocity);
  void contentSizeChanged();
  void settingsChanged();

 protected:
  // Asks for a late step. There is none while the view is hidden, nor while it rests.
  void Wake();
  virtual void LateStep();
  // Brings the content's size up to date before a position is worked out from it.
  virtual void ForcePendingLayout();

  void OnRectDimensionsChange() override;
  void componentComplete() override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;

 private:
  enum Axis { kX, kY };

  struct Placement {
    bool operator==(const Placement&) const = default;

    QRectF content;
    QSizeF view;
  };

  QQmlListProperty<QObject> ContentData();
  bool MovesOn(Axis axis) const { return axis == kX ? Horizontal : Vertical; }
  bool NeedsScrolling(Axis axis) const;
  double NormalizedPositionOn(Axis axis) const;
  void SetNormalizedPositionOn(double value, Axis axis);
  QPointF CalculateOffset(QPointF position) const;
  void SetContentAnchoredPosition(QPointF position);
  void Coast(double seconds);
  void Halt();

  void SetScrollbar(Scrollbar* bar, Axis axis);
  void LayOutViewport();
  void UpdateScrollbars();

  QQuickItem* m_viewport;
  QQuickItem* m_content;
  std::optional<double> m_contentWidth;
  std::optional<double> m_contentHeight;
  std::array<QPointer<Scrollbar>, 2> m_bars;
  ScrollbarVisibility m_horizontalVisibility = ScrollbarVisibility::AutoHide;
  ScrollbarVisibility m_verticalVisibility = ScrollbarVisibility::AutoHide;
  double m_horizontalSpacing = 0;
  double m_verticalSpacing = 0;

  QPointF m_velocity;
  QPointF m_pointerStart;
  QPointF m_contentStart;
  Placement m_reported;
  Routine m_lateStep;
  Routine m_wheelEnd;
  bool m_scrollEnabled = true;
  bool m_dragging = false;
  bool m_scrolling = false;
};

}  // namespace kelvo
