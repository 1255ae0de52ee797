/*
 * Tells how far the family's zone is from UTC at a given instant. The constructor sorts the clock
 * changes by time and takes the base offset from the earliest one into standard time. GetUtcOffset
 * then searches that sorted list and adds the daylight shift in force to the base.
 */
#include "model/profile_time_zone.h"

#include <algorithm>

#include "model/json_reader.h"

namespace kelvo {
namespace {

// No clock on earth is further from UTC, whatever an answer says.
constexpr qint64 kMaxOffset = qint64{16} * 3600;

}  // namespace

void TimezoneTransition::Read(JsonReader& reader) {
  reader.Read("timestamp", timestamp);
  reader.Read("utcoffset", utcoffset);
  reader.Read("dstoffset", dstoffset);
  reader.Read("tzname", tzname);
}

void TimeZoneData::Read(JsonReader& reader) {
  reader.Read("offset", offset);
  reader.Read("name", name);
}

ProfileTimeZone::ProfileTimeZone(QString id, int baseOffset, std::vector<TimezoneTransition> transitions)
    : m_id(std::move(id)), m_baseOffset(baseOffset), m_transitions(std::move(transitions)) {
  std::ranges::stable_sort(m_transitions, {}, &TimezoneTransition::timestamp);
  const auto isDaylight = [](const TimezoneTransition& transition) { return transition.dstoffset != 0; };
  if (const auto standard = std::ranges::find_if_not(m_transitions, isDaylight); standard != m_transitions.end()) {
    m_baseOffset = standard->utcoffset;
    m_standardName = standard->tzname;
  }
  if (const auto daylight = std::ranges::find_if(m_transitions, isDaylight); daylight != m_transitions.end()) {
    m_daylightName = daylight->tzname;
  }
}

int ProfileTimeZone::GetUtcOffset(qint64 epochtime) const {
  // Finds the first change after the instant, so the one before it is in force, even when it falls
  // on that very second. Ahead of the first change the shift is 0. A base of 3600 with a
  // `dstoffset` of 3600 gives 7200.
  const auto next = std::ranges::upper_bound(m_transitions, epochtime, {}, &TimezoneTransition::timestamp);
  const qint64 shift = next == m_transitions.begin() ? 0 : std::prev(next)->dstoffset;
  // The sum is made in 64 bits, so extreme offsets cannot overflow before they are clamped.
  return static_cast<int>(std::clamp(m_baseOffset + shift, -kMaxOffset, kMaxOffset));
}

}  // namespace kelvo
