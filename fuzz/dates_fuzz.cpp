// Reads the service's dates and instants: ISO days as the records and the chore chart read them, Unix seconds in the
// family's zone, and a zone built from whatever transitions an answer lists.
//
// An input is three lines (a chore's first day, last day and day of doing) and then numbers in raw bytes.

#include <nlohmann/json.hpp>

#include "fuzz/fuzz_world.h"
#include "model/date_time_ext.h"
#include "model/events.h"
#include "model/json_reader.h"
#include "model/profile_time_zone.h"
#include "model/tq_date.h"
#include "model/user_profile.h"

namespace kelvo::fuzz {
namespace {

// Sixteen hours in seconds, 57600, on either side of UTC. A transition in the input may carry any
// int as its offset, so the zone itself has to keep within this.
constexpr qint64 kMaxOffset = qint64{16} * 3600;

void CheckDay(const QString& text, qint64 days, int months) {
  const std::optional<TQDate> day = TQDate::FromIsoDateString(text);
  // The result is not looked at: a crash or a Qt warning, which aborts, is the finding here. It
  // comes before the return so that texts that TQDate refuses are read too.
  DateTimeExt::ParseIsoDateString(text);
  if (!day) return;
  const QString written = day->ToIsoDateString();
  Require(TQDate::FromIsoDateString(written) == day, "a day reads differently than it prints", text + " -> " + written);
  Require(day->DayOfWeek() >= 0 && day->DayOfWeek() <= 6, "a day has no weekday", written);

  const TQDate later = day->AddDays(days);
  // A sum past the calendar may stop at its first or last day, where the difference no longer
  // equals `days`: 9999-12-30 plus 5 passes as 9999-12-31, though that is 1 day on.
  const bool isAtAnEnd = later == TQDate(1, 1, 1) || later == TQDate(9999, 12, 31);
  Require(isAtAnEnd || later - *day == days, "adding days lands elsewhere", written + QString(" %1").arg(days));
  const TQDate monthsOn = day->AddMonths(months);
  Require(monthsOn.Day() <= day->Day(), "adding months moves the day of the month on", written);
}

void CheckChore(const QString& date, const QString& enddate, const QString& donedate) {
  // TakeLine has already replaced broken UTF-8, so dump, which throws on it, gets valid text.
  const nlohmann::json json{{"date", date.toStdString()},
                            {"enddate", enddate.toStdString()},
                            {"donedate", donedate.toStdString()},
                            {"value", "1.50"}};
  const auto [chore, error] = ReadJson<ChoreEvent>(QByteArray::fromStdString(json.dump()));
  if (!chore) return;
  const std::optional<TQDate> done = chore->DoneDate();
  // With the last day before the first, no day could lie between them, so such a chore skips the
  // check.
  if (done && chore->Date() <= chore->EndDate()) {
    Require(chore->Date() <= *done && *done <= chore->EndDate(), "a chore is done outside its days", donedate);
  }
  chore->EventDate();
  chore->GetAdjustmentDate();
}

// Both numbers come from raw bytes: `seconds` may be at either end of qint64, and `timestamp` may
// be NaN or infinite.
void CheckInstant(qint64 seconds, double timestamp, const ProfileTimeZone& zone) {
  Require(DateTimeExt::ConvertFromEpochTime(seconds, &zone).isValid(), "an instant has no time in the zone",
          QString::number(seconds));
  Require(DateTimeExt::ConvertFromUnixTimestamp(timestamp).isValid(), "a timestamp has no time",
          QString::number(timestamp));
  const int offset = zone.GetUtcOffset(seconds);
  Require(offset >= -kMaxOffset && offset <= kMaxOffset, "a zone is too far from UTC", QString::number(offset));
  TQDate(seconds, &zone).ToIsoDateString();
  World::Get().Family()->ConvertUnixTimeToProfileTimeZone(timestamp);
}

}  // namespace
}  // namespace kelvo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kelvo;
  fuzz::World::Get();
  fuzz::Input input(data, size);
  const QString date = input.TakeLine();
  const QString enddate = input.TakeLine();
  const QString donedate = input.TakeLine();
  const auto days = input.Take<qint64>();
  const auto months = input.Take<int>();
  for (const QString& text : {date, enddate, donedate}) fuzz::CheckDay(text, days, months);
  fuzz::CheckChore(date, enddate, donedate);

  const auto seconds = input.Take<qint64>();
  const auto timestamp = input.Take<double>();
  std::vector<TimezoneTransition> transitions;
  while (!input.IsEmpty() && transitions.size() < 8) {
    // Initialisers in braces run from left to right, so the bytes are taken as 8, 4 and 4, at most
    // 128 for eight transitions. Nothing sorts them: the zone may get times out of order or twice.
    transitions.push_back({.timestamp = input.Take<qint64>(),
                           .utcoffset = input.Take<int>(),
                           .dstoffset = input.Take<int>(),
                           .tzname = "T"});
  }
  const ProfileTimeZone zone("Fuzz/Zone", input.Take<int>(), transitions);
  fuzz::CheckInstant(seconds, timestamp, zone);
  return 0;
}
