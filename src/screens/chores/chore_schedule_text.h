#pragma once

#include <QString>
#include <vector>

namespace kelvo {

class ChoreAssignment;

// The two lines under a chore group's name, as the grid, the chart and a child's chore order show them: what it is
// worth or that it is paused, and who does it how often.
namespace ChoreScheduleText {

// "Paused", or by the kind: the reward line with `rewardText` in it, or the difficulty of a required chore as a whole
// number. Empty without an assignment or for a kind the app doesn't know.
QString Status(const ChoreAssignment* first, const QString& rewardText);
// Who does it, for `assignees` children, then how often; the first part goes when it says nothing.
QString Schedule(const ChoreAssignment* first, int assignees);
// The short names of the weekdays, Monday being 0, joined by commas; days outside the week are left out.
QString DaysOfWeek(const std::vector<int>& offsets);
// The days of the month, 0 being the 1st, joined by commas.
QString DaysOfMonth(const std::vector<int>& offsets);

}  // namespace ChoreScheduleText

}  // namespace kelvo
