#pragma once

#include <QDateTime>
#include <QString>

namespace kelvo {

class ProfileTimeZone;

// Conversions between Unix seconds, date-times and ISO dates. A date-time in a zone carries that zone's offset, so its
// date() and time() are the local ones. Instants outside the years 1 to 9999 stop at those ends.
namespace DateTimeExt {

// No zone means UTC.
QDateTime ConvertFromEpochTime(qint64 epochtime, const ProfileTimeZone* tzinfo);
// In UTC.
QDateTime GetDateTime(qint64 unixTime);
QString ToIsoDateString(const QDateTime& dt);
// Midnight of that day, or of 0001-01-01 when the text names none.
QDateTime ParseIsoDateString(const QString& isodate);
qint64 GetEpochNow();
// In UTC.
QDateTime ConvertFromUnixTimestamp(double timestamp);
// In the device's zone, whatever the key says.
QDateTime ConvertFromUnixTimestamp(double timestamp, const QString& nzTimeZoneKey);

}  // namespace DateTimeExt
}  // namespace kelvo
