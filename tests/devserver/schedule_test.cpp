/*
 * Checks which days a repeating chore falls on and whose turn each day is. The test walks a table
 * of schedules; each is expanded by Occurrences over a window of days and flattened by Describe
 * into one line of text, so a failure shows the whole plan at once.
 */
#include "devserver/rules/schedule.h"

#include <gtest/gtest.h>

#include "support/printers.h"

namespace kelvo::devserver {
namespace {

// "MM-dd", the assignee's letter, and the further days if there are any.
QString Describe(const Schedule& schedule, int assignees, int days) {
  QStringList parts;
  // The window opens three days early, on Sunday 9 March, so a day placed before the start would
  // show up in the text.
  for (const Occurrence& due :
       Occurrences(schedule, assignees, schedule.start.addDays(-3), schedule.start.addDays(days))) {
    const QString further = due.last > due.first ? QString("+%1").arg(due.first.daysTo(due.last)) : QString();
    parts << due.first.toString("MM-dd") + QChar('a' + due.assignee) + further;
  }
  return parts.join(' ');
}

TEST(Schedule, PlacesChoresAndPassesTurns) {
  using enum Repeat;
  constexpr auto kRotating = Sharing::Rotating;
  const QDate wednesday(2025, 3, 12);
  // In the third row, a period of 3 days gives the 12th, 15th and 18th, and two assignees
  // alternate a, b, a. An offset of -1 among three wraps round to c. Weekdays count from 0 for
  // Monday; day 14 is passed over.
  const struct {
    Schedule schedule;
    int assignees;
    int days;
    const char* expected;
  } cases[] = {
      {{.repeat = Once, .start = wednesday}, 2, 9, "03-12a 03-12b"},
      {{.repeat = Once, .start = wednesday, .keepUndone = true, .keepMaxDays = 4}, 1, 9, "03-12a+4"},
      {{.period = 3, .start = wednesday, .sharing = kRotating}, 2, 7, "03-12a 03-15b 03-18a"},
      {{.start = wednesday, .sharing = kRotating, .rotationOffset = -1}, 3, 2, "03-12c 03-13a 03-14b"},
      // Whether Sunday ends the first week or begins the second.
      {{Weekly, 2, {3, 6}, 0, wednesday}, 1, 16, "03-13a 03-16a 03-27a"},
      {{Weekly, 2, {3, 6}, 6, wednesday}, 1, 16, "03-13a 03-23a 03-27a"},
      {{Weekly, 1, {0, 3, 4}, 0, wednesday, kRotating}, 2, 8, "03-13a 03-14a 03-17b 03-20b"},
      {{Weekly, 1, {0, 3, 4}, 0, wednesday, kRotating, Rotation::EachDay}, 2, 8, "03-13a 03-14b 03-17a 03-20b"},
      {{Weekly, 1, {0, 3, 14}, 0, wednesday, {}, {}, 0, true}, 1, 6, "03-13a+3 03-17a+2"},
      {{Weekly, 1, {14}, 0, wednesday, {}, {}, 0, true}, 1, 30, ""},
      {{Monthly, 2, {0, 27}, 0, wednesday, kRotating, {}, 0, true, 30}, 2, 80, "03-28a+30 05-01b+26 05-28b+30"},
  };
  for (const auto& test : cases) EXPECT_EQ(Describe(test.schedule, test.assignees, test.days), test.expected);
}

}  // namespace
}  // namespace kelvo::devserver
