/*
 * Turns Unix seconds and ISO text into date-times, and back. Whole seconds go through GetDateTime,
 * which clamps them; the ISO functions work through TQDate, and the current time and the device's
 * zone come from Clock.
 */
#include "model/date_time_ext.h"

#include <algorithm>
#include <cmath>

#include "model/profile_time_zone.h"
#include "model/tq_date.h"
#include "platform/clock.h"

namespace kelvo::DateTimeExt {
namespace {

// The first and the last second of the years 1 to 9999.
constexpr qint64 kEarliest = -62'135'596'800;
constexpr qint64 kLatest = 253'402'300'799;

}  // namespace

QDateTime ConvertFromEpochTime(qint64 epochtime, const ProfileTimeZone* tzinfo) {
  return GetDateTime(epochtime).toOffsetFromUtc(tzinfo ? tzinfo->GetUtcOffset(epochtime) : 0);
}

QDateTime GetDateTime(qint64 unixTime) {
  return QDateTime::fromSecsSinceEpoch(std::clamp(unixTime, kEarliest, kLatest), Qt::UTC);
}

QString ToIsoDateString(const QDateTime& dt) { return TQDate(dt).ToIsoDateString(); }

QDateTime ParseIsoDateString(const QString& isodate) {
  return TQDate::FromIsoDateString(isodate).value_or(TQDate(1, 1, 1)).ToDateTime();
}

qint64 GetEpochNow() { return Clock::Instance().UtcNow().toSecsSinceEpoch(); }

QDateTime ConvertFromUnixTimestamp(double timestamp) {
  // NaN is caught first because std::clamp would hand it through, and rounding it to an integer
  // has no defined result. Fractions survive as milliseconds: 1.25 becomes 1250.
  const double seconds = std::isnan(timestamp) ? 0 : std::clamp<double>(timestamp, kEarliest, kLatest);
  return QDateTime::fromMSecsSinceEpoch(qRound64(seconds * 1000), Qt::UTC);
}

QDateTime ConvertFromUnixTimestamp(double timestamp, const QString&) {
  return ConvertFromUnixTimestamp(timestamp).toTimeZone(Clock::Instance().LocalZone());
}

}  // namespace kelvo::DateTimeExt
