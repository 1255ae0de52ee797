#include "screens/framework/help_placement.h"

#include <algorithm>

namespace kelvo {
namespace {

// When the lower limit can't be met it wins; otherwise the upper one holds.
double Hold(double value, double low, double high) {
  if (value < low) return low;
  return value > high ? high : value;
}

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

}  // namespace

HelpPlacement PlaceHelp(HelpInfoType type, QRectF c, QPointF o, QSizeF overlay,
                        const std::function<double(double)>& textHeight) {
  constexpr double kGap = HelpPlacement::kArrowSpacing;
  constexpr double kReach = HelpPlacement::kArrowHeight;
  const double W = overlay.width();
  const double H = overlay.height();
  HelpPlacement p;
  p.kind = ChooseSide(type, c, overlay);
  p.textMaxWidth = HelpPlacement::kArrowTextMaxWidth;
  const double cap = p.textMaxWidth;
  const auto holdX = [&](QPointF anchor) {
    return QPointF(Hold(anchor.x(), cap / 2 + kGap, W - kGap - cap / 2), anchor.y());
  };
  const auto holdY = [&](QPointF anchor) {
    const double t = textHeight(p.textMaxWidth);
    return QPointF(anchor.x(), Hold(anchor.y(), t / 2 + kGap, H - kGap - t / 2));
  };
  switch (p.kind) {
    case HelpInfoType::TEXT_ONLY:
      p.textMaxWidth = HelpPlacement::kTextOnlyMaxWidth;
      p.textPivot = {0.5, 0.5};
      p.textAnchor = {W / 2 + o.x(), H / 2 + o.y()};
      break;
    case HelpInfoType::ARROW_DOWN:
      p.arrowRotation = 180;
      p.arrow = {c.x() + c.width() / 2 + o.x(), c.y() + c.height() + kGap + o.y()};
      p.textPivot = {0.5, 0};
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
      p.textMaxWidth = std::min(p.textMaxWidth, W - p.textAnchor.x() - kGap);
      p.textAnchor = holdY(p.textAnchor);
      break;
    case HelpInfoType::ARROW_RIGHT:
      p.arrowRotation = 270;
      p.arrow = {c.x() - kGap + o.x(), c.y() + c.height() / 2 + o.y()};
      p.textPivot = {1, 0.5};
      p.textAnchor = p.arrow - QPointF(kReach, 0);
      p.textMaxWidth = std::min(p.textMaxWidth, p.textAnchor.x() - kGap);
      p.textAnchor = holdY(p.textAnchor);
      break;
  }
  return p;
}

}  // namespace kelvo
