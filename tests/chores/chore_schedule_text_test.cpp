/*
 * Checks the two texts that describe a chore: Schedule, for who does it and how often, and Status,
 * for its reward, difficulty or pause. Both give an empty text for a null chore.
 */
#include <gmock/gmock.h>

#include "model/chore_assignment.h"
#include "screens/chores/chore_schedule_text.h"
#include "support/test_device.h"

namespace kelvo {
namespace {

// Offsets count from 0: weekly 0 is Mon and 6 is Sun, monthly 0 is day 1 and 27 is day 28.
ChoreAssignment Chore(ChoreScheduleRepeatType repeat, int period, std::vector<int> offsets,
                      ChoreScheduleTypes sharing = ChoreScheduleTypes::AllTheSame) {
  ChoreAssignment chore;
  chore.repeattype = repeat;
  chore.repeatperiod = period;
  chore.offsets = std::move(offsets);
  chore.scheduletype = sharing;
  return chore;
}

TEST(ChoreScheduleText, SaysWhoDoesAChoreAndHowOften) {
  TestDevice device;
  using Repeat = ChoreScheduleRepeatType;
  using Sharing = ChoreScheduleTypes;
  struct Case {
    ChoreAssignment chore;
    int assignees;
    const char* text;
  };
  // A period of 1 drops the number. Weekly {6, 0, 9} becomes Sun,Mon: the given order stays and 9,
  // beyond the week, is left out. The part about children is missing for Individual sharing and
  // for no assignees.
  const std::vector<Case> cases = {
      {Chore(Repeat::RepeatsDaily, 3, {}), 1, "For one child, every 3 days"},
      {Chore(Repeat::RepeatsDaily, 1, {}), 2, "For 2 children, every day"},
      {Chore(Repeat::RepeatsWeekly, 1, {0, 2, 4}, Sharing::Rotating), 3,
       "Takes turns between 3 children, every week on Mon,Wed,Fri"},
      {Chore(Repeat::RepeatsWeekly, 2, {6, 0, 9}), 1, "For one child, every 2 weeks on Sun,Mon"},
      {Chore(Repeat::RepeatsMonthly, 1, {0, 14}, Sharing::Individual), 2, "every month on day 1,15"},
      {Chore(Repeat::RepeatsMonthly, 3, {27}), 0, "every 3 months on day 28"},
      {Chore(Repeat::OneTime, 0, {}), 1, "For one child, once"},
  };
  for (const Case& c : cases) EXPECT_EQ(ChoreScheduleText::Schedule(&c.chore, c.assignees), c.text) << c.text;
  EXPECT_EQ(ChoreScheduleText::Schedule(nullptr, 1), "");
}

TEST(ChoreScheduleText, GivesTheRewardTheDifficultyOrThePause) {
  TestDevice device;
  ChoreAssignment chore;
  chore.choretype = ChoreTypes::Required;
  // Halves go to the even number: 2.5 shows as 2, 3.5 as 4.
  for (const auto& [value, shown] : {std::pair{"2.5", "2"}, std::pair{"3.5", "4"}, std::pair{"7", "7"}}) {
    chore.valueDV = *Decimal::Parse(QString(value));
    EXPECT_EQ(ChoreScheduleText::Status(&chore, {}), QString("Required, difficulty ") + shown) << value;
  }
  chore.choretype = ChoreTypes::Reward;
  EXPECT_EQ(ChoreScheduleText::Status(&chore, "$1.50"), "Reward: $1.50");
  chore.choretype = ChoreTypes::UpForGrabs;
  EXPECT_EQ(ChoreScheduleText::Status(&chore, "$3.00"), "Up for grabs: $3.00");
  // The pause wins over the type and amount, which are still set.
  chore.SetIsPaused(true);
  EXPECT_EQ(ChoreScheduleText::Status(&chore, "$3.00"), "Paused");
  EXPECT_EQ(ChoreScheduleText::Status(nullptr, "$3.00"), "");
}

}  // namespace
}  // namespace kelvo
