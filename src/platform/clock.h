#pragma once

#include <QDateTime>
#include <QTimeZone>

#include "platform/single_instance.h"

namespace kelvo {

// The app's only source of time.
class Clock : public SingleInstance<Clock> {
 public:
  virtual ~Clock() = default;

  // Seconds since the app started. It counts time spent suspended, and no change of zone or wall clock moves it.
  virtual double Now() const = 0;
  virtual QDateTime UtcNow() const = 0;
  // The zone that the device is set to.
  virtual QTimeZone LocalZone() const = 0;

  QDateTime LocalNow() const { return UtcNow().toTimeZone(LocalZone()); }
};

}  // namespace kelvo
