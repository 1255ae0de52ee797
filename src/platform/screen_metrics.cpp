/*
 * Describes one of two made-up screens, a wide tablet or an upright phone.
 */
#include "platform/screen_metrics.h"

namespace kelvo {

ScreenMetrics::ScreenMetrics(DeviceKind kind) {
  const bool isTablet = kind == DeviceKind::Tablet;
  size = isTablet ? QSize(1120, 800) : QSize(414, 736);
  dotsPerInch = isTablet ? 132 : 163;
  deviceModel = isTablet ? "Desktop tablet" : "Desktop phone";
}

}  // namespace kelvo
