#pragma once

#include "platform/clock.h"

namespace kelvo {

// The machine's own clocks.
class SystemClock : public Clock {
 public:
  SystemClock();

  double Now() const override;
  QDateTime UtcNow() const override;
  QTimeZone LocalZone() const override;

  // How long the machine has been suspended since it was switched on.
  static double SuspendedSeconds();

 private:
  double m_start;
};

}  // namespace kelvo
