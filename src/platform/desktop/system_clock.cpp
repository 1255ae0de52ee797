#include "platform/desktop/system_clock.h"

#include <ctime>

namespace kelvo {
namespace {

double Read(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

}  // namespace

SystemClock::SystemClock() : m_start(Read(CLOCK_BOOTTIME)) {}

double SystemClock::Now() const { return Read(CLOCK_BOOTTIME) - m_start; }

QDateTime SystemClock::UtcNow() const { return QDateTime::currentDateTimeUtc(); }

QTimeZone SystemClock::LocalZone() const { return QTimeZone::systemTimeZone(); }

double SystemClock::SuspendedSeconds() { return Read(CLOCK_BOOTTIME) - Read(CLOCK_MONOTONIC); }

}  // namespace kelvo
