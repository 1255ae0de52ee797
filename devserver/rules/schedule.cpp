/*
 * Turns a schedule into dated occurrences for its assignees. Each day in the range is tested by
 * `TurnOn`, which also numbers the turn; `LastDay` then finds how long the chore stays open, and a
 * rotation picks the assignee from the turn number. Nothing is remembered between calls, so the
 * same day gets the same assignee whatever range is asked for.
 */
#include "devserver/rules/schedule.h"

#include <algorithm>
#include <optional>
#include <set>

namespace kelvo::devserver {
namespace {

// A day as the number of its week or month, and its place in there.
struct Place {
  qint64 cycle = 0;
  int position = 0;
};

// With weeks starting on Sunday (6), Sunday is at 0 and Monday at 1.
int WeekPosition(const Schedule& schedule, int weekday) { return (weekday - schedule.firstWeekday + 7) % 7; }

Place PlaceOf(const Schedule& schedule, QDate day) {
  if (schedule.repeat == Repeat::Monthly) return {day.year() * 12 + day.month(), day.day() - 1};
  const int position = WeekPosition(schedule, day.dayOfWeek() - 1);
  // Taking off the position gives the first day of the week, so all seven days share a number and
  // the next week has the following one.
  return {(day.toJulianDay() - position) / 7, position};
}

std::set<int> DuePositions(const Schedule& schedule) {
  const bool monthly = schedule.repeat == Repeat::Monthly;
  std::set<int> positions;
  for (const int offset : schedule.offsets) {
    // Monthly offsets stop at 27, the 28th, which every month has. The set also sorts the
    // positions and drops duplicates, which the counting in `TurnOn` needs.
    if (offset >= 0 && offset < (monthly ? 28 : 7)) positions.insert(monthly ? offset : WeekPosition(schedule, offset));
  }
  return positions;
}

// The number of the turn that falls on a day, counted from the start; none if the chore isn't due then.
std::optional<qint64> TurnOn(const Schedule& schedule, const std::set<int>& positions, QDate day) {
  const qint64 days = schedule.start.daysTo(day);
  if (days < 0) return std::nullopt;
  if (schedule.repeat == Repeat::Once) return days == 0 ? std::optional<qint64>(0) : std::nullopt;
  if (schedule.repeat == Repeat::Daily) {
    return days % schedule.period == 0 ? std::optional(days / schedule.period) : std::nullopt;
  }

  const Place start = PlaceOf(schedule, schedule.start);
  const Place place = PlaceOf(schedule, day);
  const qint64 cycles = place.cycle - start.cycle;
  if (cycles % schedule.period != 0 || !positions.contains(place.position)) return std::nullopt;
  const qint64 periods = cycles / schedule.period;
  if (schedule.rotation == Rotation::EachPeriod) return periods;
  const auto dueBefore = [&](int position) {
    return std::distance(positions.begin(), positions.lower_bound(position));
  };
  // Due days before the start in its own week or month are taken off, so that turns begin at 0.
  // For Monday, Wednesday and Friday with a start on Wednesday, that day is 0, Friday is 1 and the
  // next Monday is 3 + 0 - 1 = 2.
  return periods * std::ssize(positions) + dueBefore(place.position) - dueBefore(start.position);
}

// An undone chore is kept until its limit, and never into its next occurrence.
QDate LastDay(const Schedule& schedule, const std::set<int>& positions, QDate first) {
  if (!schedule.keepUndone) return first;
  if (schedule.repeat == Repeat::Once) return first.addDays(std::max(1, schedule.keepMaxDays));
  QDate last = first;
  // A limit of 0 means no limit. The loop still ends, because `first` is itself a due day and the
  // pattern comes round again. A Monday chore that is also due on Thursday lasts until Wednesday,
  // or until Tuesday with a limit of 1.
  while (!TurnOn(schedule, positions, last.addDays(1)) &&
         (schedule.keepMaxDays == 0 || first.daysTo(last) < schedule.keepMaxDays)) {
    last = last.addDays(1);
  }
  return last;
}

}  // namespace

std::vector<Occurrence> Occurrences(const Schedule& schedule, int assignees, QDate from, QDate to) {
  std::vector<Occurrence> occurrences;
  if (assignees == 0) return occurrences;
  const std::set<int> positions = DuePositions(schedule);
  for (QDate day = from; day <= to; day = day.addDays(1)) {
    const auto turn = TurnOn(schedule, positions, day);
    if (!turn) continue;
    const QDate last = LastDay(schedule, positions, day);
    if (schedule.sharing == Sharing::Rotating) {
      // `%` keeps the sign in C++, so a negative offset needs the second step: turn 0 with offset
      // -1 and three assignees gives 2.
      const auto assignee = ((*turn + schedule.rotationOffset) % assignees + assignees) % assignees;
      occurrences.push_back({day, last, static_cast<int>(assignee)});
      continue;
    }
    for (int assignee = 0; assignee < assignees; ++assignee) occurrences.push_back({day, last, assignee});
  }
  return occurrences;
}

}  // namespace kelvo::devserver
