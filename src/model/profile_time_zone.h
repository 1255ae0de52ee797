#pragma once

#include <QString>
#include <vector>

namespace kelvo {

class JsonReader;

// A change of the clocks in the family's zone. Offsets are seconds.
struct TimezoneTransition {
  void Read(JsonReader& reader);
  bool operator==(const TimezoneTransition&) const = default;

  qint64 timestamp = 0;
  int utcoffset = 0;
  // 0 for standard time.
  int dstoffset = 0;
  QString tzname;
};

// One row of the service's list of time zones.
struct TimeZoneData {
  void Read(JsonReader& reader);

  QString offset;
  QString name;
};

// The family's time zone, built from what the service lists, so that the app and the service agree on the day.
class ProfileTimeZone {
 public:
  // `baseOffset` serves when no transition into standard time is listed.
  ProfileTimeZone(QString id, int baseOffset, std::vector<TimezoneTransition> transitions = {});

  const QString& Id() const { return m_id; }
  const QString& StandardName() const { return m_standardName; }
  const QString& DaylightName() const { return m_daylightName; }
  int BaseUtcOffset() const { return m_baseOffset; }
  // Seconds ahead of UTC at an instant in Unix seconds.
  int GetUtcOffset(qint64 epochtime) const;

 private:
  QString m_id;
  int m_baseOffset;
  std::vector<TimezoneTransition> m_transitions;
  QString m_standardName;
  QString m_daylightName;
};

}  // namespace kelvo
