#pragma once

namespace kelvo {

enum class ChoreTypes { Required = 1, Reward = 2, UpForGrabs = 3 };

enum class ChoreScheduleRepeatType { OneTime = 0, RepeatsDaily = 1, RepeatsWeekly = 2, RepeatsMonthly = 3 };

// How a chore group is shared among its children.
enum class ChoreScheduleTypes { AllTheSame = 0, Rotating = 1, Individual = 2 };

// When a rotating group moves on to the next child.
enum class ChoreRotPeriod { RepeatPeriod = 0, EachDay = 1 };

}  // namespace kelvo
