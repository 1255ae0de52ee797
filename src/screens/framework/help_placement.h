#pragma once

#include <QPointF>
#include <QRectF>
#include <functional>

#include "screens/framework/help_info.h"

namespace kelvo {

// Where the help overlay puts its arrow and its text for one entry. Everything here is y-up, measured from the
// overlay's lower-left corner, so that the rules read as they are meant; the screen flips the result once.
struct HelpPlacement {
  static constexpr double kArrowSpacing = 20;
  static constexpr double kArrowHeight = 180;
  static constexpr double kArrowTextMaxWidth = 600;
  static constexpr double kTextOnlyMaxWidth = 800;
  // How far the arrow's drawing reaches from its tip; it ends before the text begins.
  static constexpr double kArrowLength = 160;

  // The kind chosen by the room around the control.
  HelpInfoType kind = HelpInfoType::TEXT_ONLY;
  // Counter-clockwise degrees of an arrow drawn pointing up, turned about its tip.
  double arrowRotation = 0;
  QPointF arrow;
  // The point of the text at `textPivot` (0..1 of its width and height) lies at `textAnchor`.
  QPointF textPivot{0.5, 0.5};
  QPointF textAnchor;
  double textMaxWidth = kTextOnlyMaxWidth;
  // Where the text lies, once it is known how large it is (PlaceHelpClear).
  QRectF text;
};

// `control` is the control's rectangle in the overlay (y-up); `textHeight` gives the height of the text at a width.
HelpPlacement PlaceHelp(HelpInfoType type, QRectF control, QPointF offset, QSizeF overlay,
                        const std::function<double(double width)>& textHeight);

// The same, with the text kept inside the overlay's edges and clear of the lit spot around the control (`spot`) and
// of the arrow. When the side that the room chooses can't hold the text so, the other side of the same axis is
// tried, then the sides of the other axis, the roomier first, each placed by the same rules; when none can, the
// first one stays. `textSize` gives the text's size at a width cap.
HelpPlacement PlaceHelpClear(HelpInfoType type, QRectF control, QRectF spot, QPointF offset, QSizeF overlay,
                             const std::function<QSizeF(double width)>& textSize);

}  // namespace kelvo
