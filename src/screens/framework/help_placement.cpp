/*
 * Works out where a help entry's arrow and text go around a control, in a space whose y grows
 * upwards from the overlay's lower edge. ChooseSide picks the side with more room, and PlaceAs
 * computes tip, pivot, anchor and width for it. PlaceHelp stops there, while PlaceHelpClear also
 * measures the text, holds it inside the overlay and tries other sides until the text is clear of
 * the given spot and the arrow.
 */
#include "screens/framework/help_placement.h"

#include <algorithm>
#include <vector>

namespace kelvo {
namespace {

// When the lower limit can't be met it wins; otherwise the upper one holds.
double Hold(double value, double low, double high) {
  if (value < low) return low;
  return value > high ? high : value;
}

// An arrow that points down has its text above the control, and one that points left has it to the
// right. In an overlay 800 high, a control at y 100 and 50 high has 100 below and 650 above, so
// the result is ARROW_DOWN. Equal room gives ARROW_UP or ARROW_RIGHT.
HelpInfoType ChooseSide(HelpInfoType type, QRectF c, QSizeF overlay) {
  switch (type) {
    case HelpInfoType::ARROW_UP:
    case HelpInfoType::ARROW_DOWN: {
      const double below = c.y();
      const double above = overlay.height() - (c.y() + c.height());
      return above > below ? HelpInfoType::ARROW_DOWN : HelpInfoType::ARROW_UP;
    }
    case HelpInfoType::ARROW_LEFT:
    case HelpInfoType::ARROW_RIGHT: {
      const double left = c.x();
      const double right = overlay.width() - (c.x() + c.width());
      return right > left ? HelpInfoType::ARROW_LEFT : HelpInfoType::ARROW_RIGHT;
    }
    case HelpInfoType::TEXT_ONLY: break;
  }
  return HelpInfoType::TEXT_ONLY;
}

HelpInfoType Opposite(HelpInfoType kind) {
  switch (kind) {
    case HelpInfoType::ARROW_UP: return HelpInfoType::ARROW_DOWN;
    case HelpInfoType::ARROW_DOWN: return HelpInfoType::ARROW_UP;
    case HelpInfoType::ARROW_LEFT: return HelpInfoType::ARROW_RIGHT;
    case HelpInfoType::ARROW_RIGHT: return HelpInfoType::ARROW_LEFT;
    case HelpInfoType::TEXT_ONLY: break;
  }
  return HelpInfoType::TEXT_ONLY;
}

bool Vertical(HelpInfoType kind) { return kind == HelpInfoType::ARROW_UP || kind == HelpInfoType::ARROW_DOWN; }

// The arrow's drawing, from its tip away from the control.
QRectF ArrowRect(const HelpPlacement& p) {
  constexpr double kLength = HelpPlacement::kArrowLength;
  const QPointF a = p.arrow;
  switch (p.kind) {
    case HelpInfoType::ARROW_DOWN: return {a.x() - kLength / 2, a.y(), kLength, kLength};
    case HelpInfoType::ARROW_UP: return {a.x() - kLength / 2, a.y() - kLength, kLength, kLength};
    case HelpInfoType::ARROW_LEFT: return {a.x(), a.y() - kLength / 2, kLength, kLength};
    case HelpInfoType::ARROW_RIGHT: return {a.x() - kLength, a.y() - kLength / 2, kLength, kLength};
    case HelpInfoType::TEXT_ONLY: break;
  }
  return {};
}

// Moves a span inside [low, high]; when it is too long, its start is held.
double Shift(double start, double end, double low, double high) {
  if (start < low || end - start > high - low) return low - start;
  return end > high ? high - end : 0;
}

// As y grows upwards, top() is the edge that is lower on the screen, so a text that is too tall
// keeps its lower edge in view and runs out above.
QRectF HoldInside(QRectF r, QSizeF overlay) {
  constexpr double kGap = HelpPlacement::kArrowSpacing;
  return r.translated(Shift(r.left(), r.right(), kGap, overlay.width() - kGap),
                      Shift(r.top(), r.bottom(), kGap, overlay.height() - kGap));
}

HelpPlacement PlaceAs(HelpInfoType kind, QRectF c, QPointF o, QSizeF overlay,
                      const std::function<double(double)>& textHeight);

}  // namespace

// Leaves the placement's text rectangle unset, since just a height is measured here.
HelpPlacement PlaceHelp(HelpInfoType type, QRectF c, QPointF o, QSizeF overlay,
                        const std::function<double(double)>& textHeight) {
  return PlaceAs(ChooseSide(type, c, overlay), c, o, overlay, textHeight);
}

HelpPlacement PlaceHelpClear(HelpInfoType type, QRectF control, QRectF spot, QPointF offset, QSizeF overlay,
                             const std::function<QSizeF(double)>& textSize) {
  const auto textHeight = [&textSize](double width) { return textSize(width).height(); };
  const HelpInfoType first = ChooseSide(type, control, overlay);
  // The order is the preference: the roomier side on the asked axis, its opposite, then the
  // roomier and the other side on the other axis. For ARROW_DOWN that is down, up, and then left
  // and right by room.
  std::vector<HelpInfoType> kinds{first};
  if (first != HelpInfoType::TEXT_ONLY) {
    kinds.push_back(Opposite(first));
    const HelpInfoType across =
        ChooseSide(Vertical(first) ? HelpInfoType::ARROW_LEFT : HelpInfoType::ARROW_UP, control, overlay);
    kinds.push_back(across);
    kinds.push_back(Opposite(across));
  }
  const QRectF whole(QPointF(0, 0), overlay);
  HelpPlacement chosen;
  for (size_t i = 0; i < kinds.size(); ++i) {
    HelpPlacement p = PlaceAs(kinds[i], control, offset, overlay, textHeight);
    // Measured at the width PlaceAs settled on, which is narrower beside a control than above it
    // when room is short.
    const QSizeF size = textSize(p.textMaxWidth);
    // The pivot is the point of the text that sits on the anchor, as a share of its size. A text
    // of 200 by 60 with pivot (0.5, 0) and anchor (150, 300) covers x 50 to 250 and y 300 to 360.
    const QRectF text(p.textAnchor.x() - p.textPivot.x() * size.width(),
                      p.textAnchor.y() - p.textPivot.y() * size.height(), size.width(), size.height());
    p.text = HoldInside(text, overlay);
    // The anchor takes the same shift as the rectangle, so the two still agree; the arrow stays at
    // the control.
    p.textAnchor += p.text.topLeft() - text.topLeft();
    if (i == 0) chosen = p;
    if (p.kind == HelpInfoType::TEXT_ONLY) return p;
    const QRectF arrow = ArrowRect(p);
    // Tested after the text was held inside, because that shift can push it onto the spot or the
    // arrow.
    if (!p.text.intersects(spot) && !p.text.intersects(arrow) && whole.contains(arrow)) return p;
  }
  // No side passed, so the first choice stands, even though something overlaps or the arrow sticks
  // out.
  return chosen;
}

namespace {

HelpPlacement PlaceAs(HelpInfoType kind, QRectF c, QPointF o, QSizeF overlay,
                      const std::function<double(double)>& textHeight) {
  constexpr double kGap = HelpPlacement::kArrowSpacing;
  constexpr double kReach = HelpPlacement::kArrowHeight;
  const double W = overlay.width();
  const double H = overlay.height();
  HelpPlacement p;
  p.kind = kind;
  p.textMaxWidth = HelpPlacement::kArrowTextMaxWidth;
  const double cap = p.textMaxWidth;
  // Holds for the widest text allowed, not the real one. With W 400, a cap of 300 and a gap of 10,
  // the centre stays between 160 and 240.
  const auto holdX = [&](QPointF anchor) {
    return QPointF(Hold(anchor.x(), cap / 2 + kGap, W - kGap - cap / 2), anchor.y());
  };
  const auto holdY = [&](QPointF anchor) {
    // Reads textMaxWidth when called, so the side cases must narrow the width first; a narrower
    // text wraps to more lines and is taller.
    const double t = textHeight(p.textMaxWidth);
    return QPointF(anchor.x(), Hold(anchor.y(), t / 2 + kGap, H - kGap - t / 2));
  };
  switch (p.kind) {
    case HelpInfoType::TEXT_ONLY:
      p.textMaxWidth = HelpPlacement::kTextOnlyMaxWidth;
      p.textPivot = {0.5, 0.5};
      // The control plays no part here: the text is centred on the overlay and moved by the
      // offset.
      p.textAnchor = {W / 2 + o.x(), H / 2 + o.y()};
      break;
    case HelpInfoType::ARROW_DOWN:
      p.arrowRotation = 180;
      p.arrow = {c.x() + c.width() / 2 + o.x(), c.y() + c.height() + kGap + o.y()};
      p.textPivot = {0.5, 0};
      // Just x is held; a text too tall for the room above is left to PlaceHelpClear.
      p.textAnchor = holdX(p.arrow + QPointF(0, kReach));
      break;
    case HelpInfoType::ARROW_UP:
      p.arrowRotation = 0;
      p.arrow = {c.x() + c.width() / 2 + o.x(), c.y() - kGap + o.y()};
      p.textPivot = {0.5, 1};
      p.textAnchor = holdX(p.arrow - QPointF(0, kReach));
      break;
    case HelpInfoType::ARROW_LEFT:
      p.arrowRotation = 90;
      p.arrow = {c.x() + c.width() + kGap + o.x(), c.y() + c.height() / 2 + o.y()};
      p.textPivot = {0, 0.5};
      p.textAnchor = p.arrow + QPointF(kReach, 0);
      // The text begins at the anchor and may run to the gap before the right edge: with W 400, an
      // anchor at 250 and a gap of 10, that leaves 140.
      p.textMaxWidth = std::min(p.textMaxWidth, W - p.textAnchor.x() - kGap);
      p.textAnchor = holdY(p.textAnchor);
      break;
    case HelpInfoType::ARROW_RIGHT:
      p.arrowRotation = 270;
      p.arrow = {c.x() - kGap + o.x(), c.y() + c.height() / 2 + o.y()};
      p.textPivot = {1, 0.5};
      p.textAnchor = p.arrow - QPointF(kReach, 0);
      // Here the text ends at the anchor, so the room is the anchor's own x less the gap.
      p.textMaxWidth = std::min(p.textMaxWidth, p.textAnchor.x() - kGap);
      p.textAnchor = holdY(p.textAnchor);
      break;
  }
  return p;
}

}  // namespace
}  // namespace kelvo
