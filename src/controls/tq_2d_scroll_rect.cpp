/*
 * Scrolls a content item inside a clipping viewport by drag, wheel, scrollbar or code. Input
 * handlers move the content at once, and each move wakes a late step in the frame loop. That step
 * measures velocity during a drag, or otherwise coasts and springs back, then updates the bars and
 * raises ValueChanged if the placement differs from the last one reported. Positions are the
 * content's offset in the viewport, so scrolling forward makes them negative. CalculateOffset
 * defines the limits for drag, wheel, coasting and bars alike.
 */
#include "controls/tq_2d_scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "controls/set_property.h"

namespace kelvo {
namespace {

constexpr double kEdgeTolerance = 0.001;
constexpr double kSmallestMove = 0.01;
// Speeds below this count as rest, so that a decaying coast comes to an end.
constexpr double kSlowestSpeed = 1;
constexpr double kWheelEndSeconds = 0.15;
constexpr double kWheelSpringSlowdown = 3;
constexpr double kRubberStiffness = 0.55;
// How quickly, for each second, the measured velocity follows the finger.
constexpr double kVelocityResponse = 10;

// Returns a reference, so the chosen coordinate can also be assigned through it.
double& On(QPointF& point, int axis) { return axis == 0 ? point.rx() : point.ry(); }
double On(QSizeF size, int axis) { return axis == 0 ? size.width() : size.height(); }
double Length(QPointF vector) { return std::hypot(vector.x(), vector.y()); }

// Eases the distance past an edge so that it stays below viewSize however far the finger goes.
// With over 100 and viewSize 400, 100 * 0.55 / 400 + 1 is 1.1375, and the result is about 48. The
// sign of over is kept.
double RubberDelta(double over, double viewSize) {
  if (over == 0) return 0;
  return std::copysign((1 - 1 / (std::abs(over) * kRubberStiffness / viewSize + 1)) * viewSize, over);
}

// One step of a critically damped spring, which never passes its target.
double SmoothDamp(double current, double target, double& speed, double smoothTime, double seconds) {
  // The lower bound keeps a smoothTime of zero from dividing by zero.
  const double omega = 2 / std::max(smoothTime, 0.0001);
  const double x = omega * seconds;
  const double decay = 1 / (1 + x + 0.48 * x * x + 0.235 * x * x * x);
  const double change = current - target;
  const double push = (speed + omega * change) * seconds;
  speed = (speed - omega * push) * decay;
  const double result = target + (change + push) * decay;
  // A step that would cross the target falls through, to land on it with no speed left.
  if ((target > current) != (result > target)) return result;
  speed = 0;
  return target;
}

}  // namespace

TQ2DScrollRect::TQ2DScrollRect(QQuickItem* parent)
    : DragReceiver(parent), m_viewport(new QQuickItem(this)), m_content(new QQuickItem(m_viewport)) {
  m_viewport->setClip(true);
  // Moves made from outside this class wake the late step too, and so get reported.
  for (const auto moved : {&QQuickItem::xChanged, &QQuickItem::yChanged}) {
    connect(m_content, moved, this, &TQ2DScrollRect::Wake);
  }
  for (const auto resized : {&QQuickItem::widthChanged, &QQuickItem::heightChanged}) {
    connect(m_content, resized, this, &TQ2DScrollRect::contentSizeChanged);
  }
  connect(this, &TQ2DScrollRect::settingsChanged, this, &TQ2DScrollRect::LayOutViewport);
}

// The content outlives this part of the object by a moment, and must not call back into it.
TQ2DScrollRect::~TQ2DScrollRect() { m_content->disconnect(this); }

// Hands out the content item's own child list, so what is added through it scrolls.
QQmlListProperty<QObject> TQ2DScrollRect::ContentData() {
  return m_content->property("data").value<QQmlListProperty<QObject>>();
}

void TQ2DScrollRect::SetContentWidth(double width) {
  // An unset width differs from every number, so the first call lays out even if the size stays
  // the same.
  if (std::exchange(m_contentWidth, width) != width) LayOutViewport();
}

void TQ2DScrollRect::SetContentHeight(double height) {
  if (std::exchange(m_contentHeight, height) != height) LayOutViewport();
}

// Content 1000 wide in a viewport of 400 hides 600. Smaller content hides 0, never a negative
// amount.
QSizeF TQ2DScrollRect::HiddenSize() const { return (m_content->size() - m_viewport->size()).expandedTo({0, 0}); }

void TQ2DScrollRect::SetScrollEnabled(bool enabled) {
  if (SetProperty(this, m_scrollEnabled, enabled, &TQ2DScrollRect::settingsChanged) && !enabled) Halt();
}

bool TQ2DScrollRect::NeedsScrolling(Axis axis) const { return On(HiddenSize(), axis) > kSmallestMove; }

bool TQ2DScrollRect::CanScroll(Qt::Orientation direction) const {
  const Axis axis = direction == Qt::Horizontal ? kX : kY;
  return IsActive() && MovesOn(axis) && (NeedsScrolling(axis) || Movement == MovementType::Unrestricted);
}

// Horizontally 0 is the left end, vertically 0 is the bottom and 1 the top. With 600 hidden and y
// at -150, the result is (600 - 150) / 600, or 0.75. Past an edge it leaves the range from 0 to 1.
double TQ2DScrollRect::NormalizedPositionOn(Axis axis) const {
  const double hidden = On(HiddenSize(), axis);
  const double beyondLowEnd = axis == kX ? -m_content->x() : hidden + m_content->y();
  // With nothing hidden a division would fail, so the answer is one end or the other.
  if (hidden < kEdgeTolerance) return beyondLowEnd > kEdgeTolerance ? 1 : 0;
  return beyondLowEnd / hidden;
}

void TQ2DScrollRect::SetNormalizedPositions(QPointF position) {
  SetHorizontalNormalizedPosition(position.x());
  SetVerticalNormalizedPosition(position.y());
}

void TQ2DScrollRect::SetNormalizedPositionOn(double value, Axis axis) {
  ForcePendingLayout();
  QPointF position = m_content->position();
  // The inverse of NormalizedPositionOn: 0.75 vertically with 600 hidden gives -600 * 0.25, or
  // -150. The value is not clamped.
  const double wanted = -On(HiddenSize(), axis) * (axis == kX ? value : 1 - value);
  if (std::abs(On(position, axis) - wanted) <= kSmallestMove) return;
  On(position, axis) = wanted;
  // Momentum on the other axis is kept.
  On(m_velocity, axis) = 0;
  m_content->setPosition(position);
}

// Moves the content without it counting as scrolling. The drag's start and the last reported place
// shift along, so a running drag does not jump back, the measured velocity shows no spike, and the
// shift alone raises no ValueChanged.
void TQ2DScrollRect::ShiftContent(QPointF distance) {
  if (distance.isNull()) return;
  m_content->setPosition(m_content->position() + distance);
  m_contentStart += distance;
  m_reported.content.translate(distance);
  Wake();
}

// Moves the content no further than needed. In a viewport 400 wide with x at 0, an item from 500
// to 600 gives min(0, 400 - 600), or -200, which puts its right edge at the viewport's. An item
// already in view leaves x alone.
void TQ2DScrollRect::ScrollIntoView(const QQuickItem* item, double margin) {
  ForcePendingLayout();
  const QRectF wanted = item->mapRectToItem(m_content, {{}, item->size()}).adjusted(-margin, -margin, margin, margin);
  // Of something larger than the viewport, the start is shown.
  const QPointF position(std::max(std::min(m_content->x(), m_viewport->width() - wanted.right()), -wanted.left()),
                         std::max(std::min(m_content->y(), m_viewport->height() - wanted.bottom()), -wanted.top()));
  StopMovement();
  // Near an end the margin could ask for a place beyond the content, so the limits are applied
  // too.
  SetContentAnchoredPosition(position + CalculateOffset(position));
}

void TQ2DScrollRect::ForcePendingLayout() { LayOutNow(m_content); }

void TQ2DScrollRect::SetVelocity(QPointF velocity) {
  m_velocity = velocity;
  Wake();
}

// The correction that brings content at `position` back over the whole viewport.
QPointF TQ2DScrollRect::CalculateOffset(QPointF position) const {
  QPointF offset;
  if (Movement == MovementType::Unrestricted) return offset;
  for (const Axis axis : {kX, kY}) {
    // With 600 hidden the allowed range is -600 to 0, so a position of 50 gives -50 and one of
    // -700 gives 100. Content smaller than the viewport is sent to 0.
    const double correction = std::clamp(On(position, axis), -On(HiddenSize(), axis), 0.0) - On(position, axis);
    if (MovesOn(axis) && std::abs(correction) > kEdgeTolerance) On(offset, axis) = correction;
  }
  return offset;
}

void TQ2DScrollRect::SetContentAnchoredPosition(QPointF position) {
  // An axis that is switched off keeps its present place.
  m_content->setPosition({Horizontal ? position.x() : m_content->x(), Vertical ? position.y() : m_content->y()});
}

void TQ2DScrollRect::OnBeginDrag(QPointF point) {
  if (!IsActive()) return;
  // Measured in the viewport, which stays put while the content moves under the finger.
  m_pointerStart = m_viewport->mapFromScene(point);
  m_contentStart = m_content->position();
  m_dragging = true;
}

void TQ2DScrollRect::OnDrag(QPointF point) {
  if (!m_dragging) return;
  // Worked out from the start of the drag, not from the last move, so the rubber easing does not
  // build up.
  QPointF position = m_contentStart + m_viewport->mapFromScene(point) - m_pointerStart;
  const QPointF offset = CalculateOffset(position);
  position += offset;
  if (Movement == MovementType::Elastic) {
    // The offset has put the content on the edge; this lets it out again by the eased distance. At
    // 100 past the top of a viewport 400 high, the offset is -100 and the content ends at about
    // 48.
    position -= QPointF(RubberDelta(offset.x(), m_viewport->width()), RubberDelta(offset.y(), m_viewport->height()));
  }
  SetContentAnchoredPosition(position);
}

void TQ2DScrollRect::OnEndDrag() {
  m_dragging = false;
  // The velocity measured during the drag is still in m_velocity, and the late step now coasts
  // with it.
  Wake();
}

void TQ2DScrollRect::OnScroll(QPointF notches) {
  if (!IsActive() || notches.isNull()) return;
  m_scrolling = true;
  // Each wheel event restarts the wait, so VelocityDecay comes once the wheel has rested, with the
  // notches of the last event.
  m_wheelEnd.Cancel();
  m_wheelEnd =
      FrameLoop::Instance().After(kWheelEndSeconds, this, [this, notches] { emit VelocityDecay(notches, {}); });

  QPointF position = m_content->position() + notches * ScrollSensitivity;
  // Elastic content may pass the edge here, and Coast springs it back.
  if (Movement == MovementType::Clamped) position += CalculateOffset(position);
  SetContentAnchoredPosition(position);
  Wake();
}

void TQ2DScrollRect::Wake() {
  // One late step serves any number of moves in a frame. Hidden items book none; itemChange wakes
  // them when they are shown.
  if (isVisible() && !m_lateStep.IsRunning()) m_lateStep = FrameLoop::Instance().Late(this, [this] { LateStep(); });
}

void TQ2DScrollRect::LateStep() {
  const double seconds = FrameLoop::Instance().DeltaTime();
  if (!m_dragging) {
    Coast(seconds);
  } else if (Inertia && seconds > 0) {
    const QPointF measured = (m_content->position() - m_reported.content.topLeft()) / seconds;
    // Blends the measured velocity in by elapsed time: a step of 0.02 seconds takes a fifth of the
    // difference. The cap stops a long frame from overshooting.
    m_velocity += (measured - m_velocity) * std::min(seconds * kVelocityResponse, 1.0);
    if (Length(m_velocity) < kSlowestSpeed) StopMovement();
  }
  // Cleared after Coast, which reads it to soften the spring.
  m_scrolling = false;
  if (!m_velocity.isNull()) Wake();

  const Placement placement{{m_content->position(), m_content->size()}, m_viewport->size()};
  // The new placement is stored before the signal goes out, so a handler that moves the content is
  // compared against it in a later step.
  if (std::exchange(m_reported, placement) == placement) return;
  UpdateScrollbars();
  emit ValueChanged(NormalizedPositions());
}

void TQ2DScrollRect::Coast(double seconds) {
  QPointF position = m_content->position();
  QPointF offset = CalculateOffset(position);
  // At rest and within the limits there is nothing to do, which lets the stepping stop.
  if (offset.isNull() && m_velocity.isNull()) return;

  const QPointF previous = m_velocity;
  for (const Axis axis : {kX, kY}) {
    double& speed = On(m_velocity, axis);
    double& place = On(position, axis);
    // Decided for each axis: one can spring back while the other still coasts.
    const bool springs = Movement == MovementType::Elastic && On(offset, axis) != 0;
    if (springs) {
      const double smoothTime = Elasticity * (m_scrolling ? kWheelSpringSlowdown : 1);
      place = SmoothDamp(place, place + On(offset, axis), speed, smoothTime, seconds);
    } else {
      // The rate is the share of speed left after one second, whatever the frame rate. At a rate
      // of 0.25, a speed of 800 falls to 400 in half a second.
      speed = Inertia ? speed * std::pow(DecelerationRate, seconds) : 0;
    }
    if (std::abs(speed) < kSlowestSpeed) speed = 0;
    // The spring has already moved its axis.
    if (!springs) place += speed * seconds;
  }
  if (Movement == MovementType::Clamped) {
    offset = CalculateOffset(position);
    position += offset;
    // Momentum that pushes against an edge would only keep frames running.
    for (const Axis axis : {kX, kY}) {
      // Opposite signs mean that the speed points out of the limits, as with an offset of -5 and a
      // speed of 200.
      if (On(offset, axis) * On(m_velocity, axis) < 0) On(m_velocity, axis) = 0;
    }
  }
  SetContentAnchoredPosition(position);
  if (Length(m_velocity) < Length(previous)) emit VelocityDecay(previous, m_velocity);
}

void TQ2DScrollRect::Halt() {
  m_dragging = false;
  m_scrolling = false;
  StopMovement();
}

void TQ2DScrollRect::SetScrollbar(Scrollbar* bar, Axis axis) {
  if (m_bars[axis] == bar) return;
  if (m_bars[axis]) {
    m_bars[axis]->disconnect(this);
    // The old bar is hidden but not deleted.
    m_bars[axis]->setVisible(false);
  }
  m_bars[axis] = bar;
  if (bar) {
    bar->SetHorizontal(axis == kX);
    // A bar owned by this object but not yet placed is put inside it. One placed elsewhere stays
    // there, and LayOutViewport neither positions it nor makes room for it.
    if (!bar->parentItem() && bar->parent() == this) bar->setParentItem(this);
    connect(bar, &Scrollbar::ValueChanged, this, [this, axis](double value) { SetNormalizedPositionOn(value, axis); });
  }
  // This also lays out the viewport, through the connection made in the constructor.
  emit settingsChanged();
}

void TQ2DScrollRect::LayOutViewport() {
  const auto isAtEdge = [this](Axis axis) { return m_bars[axis] && m_bars[axis]->parentItem() == this; };
  constexpr auto kExpands = ScrollbarVisibility::AutoHideAndExpandViewport;
  const bool narrows = isAtEdge(kY) && m_verticalVisibility == kExpands;
  const bool lowers = isAtEdge(kX) && m_horizontalVisibility == kExpands;

  // Either bar's room can make the other one necessary.
  QSizeF view = size();
  // With a view of 400 by 300, bars 10 thick, no spacing and content of 500 by 295, the first pass
  // lowers the view to 290. That makes 295 too high, so the second pass narrows it to 390.
  for (int pass = 0; pass < 2; ++pass) {
    // An unset content height compares as less than any number, so it never makes room for a bar.
    if (narrows && m_contentHeight > view.height() + kSmallestMove) {
      // Taken from the full width, so a second pass does not subtract the bar twice.
      view.setWidth(width() - m_bars[kY]->width() - m_verticalSpacing);
    }
    if (lowers && m_contentWidth > view.width() + kSmallestMove) {
      view.setHeight(height() - m_bars[kX]->height() - m_horizontalSpacing);
    }
  }
  if (isAtEdge(kX)) {
    m_bars[kX]->setY(height() - m_bars[kX]->height());
    // Following the viewport's length keeps the bars from overlapping in the corner.
    m_bars[kX]->setWidth(view.width());
  }
  if (isAtEdge(kY)) {
    m_bars[kY]->setX(width() - m_bars[kY]->width());
    m_bars[kY]->setHeight(view.height());
  }
  m_viewport->setSize(view);
  // An unset extent follows the viewport, so that axis has nothing to scroll.
  m_content->setSize({m_contentWidth.value_or(view.width()), m_contentHeight.value_or(view.height())});
  UpdateScrollbars();
  Wake();
}

void TQ2DScrollRect::UpdateScrollbars() {
  QPointF offset = CalculateOffset(m_content->position());
  for (const Axis axis : {kY, kX}) {
    Scrollbar* bar = m_bars[axis];
    if (!bar) continue;
    const double view = On(m_viewport->size(), axis);
    const double content = view + On(HiddenSize(), axis);
    // The handle covers the visible share: 400 of 1000 gives 0.4. Pulled 48 past an edge, it
    // shrinks to 0.352.
    bar->SetSize(content > 0 ? (view - std::abs(On(offset, axis))) / content : 1);
    bar->Set(NormalizedPositionOn(axis), false);
    const ScrollbarVisibility visibility = axis == kX ? m_horizontalVisibility : m_verticalVisibility;
    // A permanent bar stays even when everything fits, provided its axis can move.
    bar->setVisible(visibility == ScrollbarVisibility::Permanent ? MovesOn(axis) : NeedsScrolling(axis));
  }
}

void TQ2DScrollRect::OnRectDimensionsChange() {
  LayOutViewport();
  DragReceiver::OnRectDimensionsChange();
}

void TQ2DScrollRect::componentComplete() {
  DragReceiver::componentComplete();
  LayOutViewport();
}

void TQ2DScrollRect::itemChange(ItemChange change, const ItemChangeData& value) {
  if (change == ItemVisibleHasChanged) {
    // Hiding and showing both drop a drag and any momentum, so nothing resumes when the item
    // returns.
    Halt();
    Wake();
  }
  DragReceiver::itemChange(change, value);
}

}  // namespace kelvo
