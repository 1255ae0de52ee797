#pragma once

#include <QDate>
#include <vector>

namespace kelvo::devserver {

enum class Repeat { Once, Daily, Weekly, Monthly };
enum class Sharing { AllTheSame, Rotating, Individual };
enum class Rotation { EachPeriod, EachDay };

// When a chore falls due, and for which of its assignees.
struct Schedule {
  Repeat repeat = Repeat::Daily;
  int period = 1;
  // Weekdays from Monday = 0, or days of the month from 0. Those that don't fit `repeat` are kept and ignored.
  std::vector<int> offsets;
  int firstWeekday = 6;
  QDate start;
  Sharing sharing = Sharing::AllTheSame;
  Rotation rotation = Rotation::EachPeriod;
  int rotationOffset = 0;
  bool keepUndone = false;
  int keepMaxDays = 0;

  bool operator==(const Schedule&) const = default;
};

// The days on which one assignee may do a chore once.
struct Occurrence {
  QDate first;
  QDate last;
  int assignee = 0;
};

// The occurrences that begin on the days from `from` to `to`, in order of day and assignee.
std::vector<Occurrence> Occurrences(const Schedule& schedule, int assignees, QDate from, QDate to);

}  // namespace kelvo::devserver
