/*
 * Finds time zones by name and keeps to a list that a family can choose from, with UTC as the
 * fallback throughout.
 */
#include "devserver/rules/zones.h"

namespace kelvo::devserver {

QTimeZone ZoneNamed(const QString& name) {
  const QTimeZone zone(name.toUtf8());
  return zone.isValid() ? zone : QTimeZone::utc();
}

QStringList ZoneNames() {
  QStringList names = {"UTC"};
  for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) {
    // Leaves out short names such as "CET" and the fixed offsets under "Etc/".
    if (id.contains('/') && !id.startsWith("Etc/")) names.push_back(QString::fromUtf8(id));
  }
  return names;
}

QString GuessZone(const QString& name, int offsetSeconds, const QDateTime& now) {
  QStringList names = ZoneNames();
  if (names.contains(name)) return name;
  // The device is this machine, so the machine's own zone is the best guess.
  if (const QString own = QString::fromUtf8(QTimeZone::systemTimeZoneId()); names.contains(own)) names.push_front(own);
  for (const QString& candidate : names) {
    // Offsets are compared at `now`, since daylight saving changes them over the year. The first
    // match wins, so the order of `names` matters.
    if (ZoneNamed(candidate).offsetFromUtc(now) == offsetSeconds) return candidate;
  }
  return "UTC";
}

}  // namespace kelvo::devserver
