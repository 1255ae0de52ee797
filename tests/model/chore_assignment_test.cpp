/*
 * Checks which days a chore's assigned periods cover and when two chores count as equal.
 */
#include "model/chore_assignment.h"

#include "support/model_values.h"

namespace kelvo {
namespace {

// The k value adds days after d, so 6 May with 2 covers 6 to 8 May; without k the period is one
// day.
const QByteArray kChore = R"({"value": "1.50", "offsets": [0, 3],
    "assigned": [{"d": "2024-05-06", "k": 2}, {"d": "2024-05-10"}]})";

TEST(ChoreAssignment, IsAssignedOnEveryDayOfItsPeriods) {
  const auto chore = RecordFrom<ChoreAssignment>(kChore);
  QString days;
  for (int day = 5; day <= 11; ++day) days += chore->IsAssignedOn(TQDate(2024, 5, day)) ? "x" : "-";
  EXPECT_EQ(days, "-xxx-x-");
  EXPECT_TRUE(chore->IsAssignedOn("2024-5-8"));
  EXPECT_FALSE(chore->IsAssignedOn("soon"));
}

// Parsing the same text again makes new periods and so an unequal chore, while a copy keeps the
// same ones.
TEST(ChoreAssignment, EqualsOnlyOneThatSharesItsPeriods) {
  const auto chore = RecordFrom<ChoreAssignment>(kChore);
  EXPECT_FALSE(chore->Equals(RecordFrom<ChoreAssignment>(kChore).get()));
  ChoreAssignment copy = *chore;
  EXPECT_TRUE(chore->Equals(&copy));
  copy.offsets.pop_back();
  EXPECT_FALSE(chore->Equals(&copy));
}

}  // namespace
}  // namespace kelvo
