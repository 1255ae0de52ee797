/*
 * Checks the data behind a row of the chore grid, with no screen drawn. Each grid test has Group
 * turn short number triples into assignment records, builds a MultiChoreAssignInfo from these and
 * the column keys, ticks or unticks children, and reads back the pending changes, the assignee
 * lists or the texts. The stored assignments and the pending ticks are separate states of one row,
 * and most expectations turn on which of the two a method reads. AssignChoreInfo, which wraps a
 * single assignment, is held to the same schedule texts and to its own rounding.
 */
#include <gtest/gtest.h>

#include "model/model_fixture.h"
#include "model/profile_locale.h"
#include "platform/text_table.h"
#include "screens/chore_editor/assign_chore_item.h"
#include "screens/chore_editor/multi_chore_assign_info.h"

namespace kelvo {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Children 1, 2 and 3 are the grid's columns, in that order.
class GridRowsTest : public ModelFixture {
 protected:
  GridRowsTest() { SignIn(); }

  // One assignment for each entry {child, grouporder, value}, handed in column order as the grid does, sharing the
  // settings in `more`.
  static std::vector<ChoreAssignmentPtr> Group(const std::vector<std::array<int, 3>>& entries,
                                               const QString& more = {}) {
    // The text in `more` is spliced in just before the closing brace, so it has to bring its own
    // leading comma. Every record gets the same groupid, which makes the result one group, and an
    // amount of 150 goes in as "1.50".
    std::vector<ChoreAssignmentPtr> group;
    group.reserve(entries.size());
    for (const auto& [child, order, cents] : entries)
      group.push_back(RecordFrom<ChoreAssignment>(QStringLiteral(R"({"groupid": 9, "allowancepk": %1,)"
                                                                 R"( "grouporder": %2, "value": "%3",)"
                                                                 R"( "chorename": "Dishes" %4})")
                                                      .arg(child)
                                                      .arg(order)
                                                      .arg(Decimal::FromUnits(cents, 2).ToFixed(2))
                                                      .arg(more)
                                                      .toUtf8()));
    return group;
  }
  // Keeps the order of the list, so one ElementsAre checks the turns and the rewards together.
  static std::vector<std::pair<int, QString>> Sent(const std::vector<AssigneeInfo>& assignees) {
    std::vector<std::pair<int, QString>> sent;
    sent.reserve(assignees.size());
    for (const AssigneeInfo& assignee : assignees)
      sent.emplace_back(assignee.allowancepk, assignee.rewardDV.ToFixed(2));
    return sent;
  }

  // A group may hold fewer children than there are columns; the columns left over start unticked.
  const std::vector<int> columns{1, 2, 3};
};

TEST_F(GridRowsTest, TicksCountAsChangesOnlyWhileTheyDifferFromTheService) {
  MultiChoreAssignInfo row(Group({{1, 0, 100}, {2, 1, 100}}), columns);
  row.setIndex(4);
  std::vector<std::pair<int, bool>> heard;
  // Set before the first tick, so that all four calls below are heard. The last two both carry
  // true: unticking child 2 is reported although unticking child 1 had already changed the row.
  row.AssignedChangedEvent = [&](int index, bool changed) { heard.emplace_back(index, changed); };
  EXPECT_FALSE(row.hasAssigneeChanges());
  row.setAssignedFor(3, true);
  EXPECT_TRUE(row.isAssignedChangedFor(3));
  row.setAssignedFor(3, false);
  row.setAssignedFor(1, false);
  row.setAssignedFor(2, false);
  // Asks about the ticks, not the stored group, which still has children 1 and 2.
  EXPECT_FALSE(row.hasAssignees());
  EXPECT_THAT(heard, ElementsAre(Pair(4, true), Pair(4, false), Pair(4, true), Pair(4, true)));

  // A row equals only itself: a rebuilt grid draws every row again, and a copy carries no ticks.
  const MultiChoreAssignInfo copy(row);
  EXPECT_FALSE(copy == row);
  EXPECT_TRUE(row == row);
  EXPECT_FALSE(copy.hasAssigneeChanges());
}

TEST_F(GridRowsTest, ARebuiltRowKeepsThePendingTicksOfTheRowItReplaces) {
  MultiChoreAssignInfo before(Group({{1, 0, 100}, {2, 1, 100}}), {1, 2, 3, 4});
  before.setAssignedFor(1, false);
  before.setAssignedFor(3, true);
  before.setAssignedFor(4, true);
  // Meanwhile child 3 got the chore on the service and child 4 left the family.
  const MultiChoreAssignInfo after(Group({{1, 0, 100}, {2, 1, 100}, {3, 2, 100}}), columns, &before);
  EXPECT_FALSE(after.isAssignedTo(1));
  EXPECT_TRUE(after.isAssignedTo(2));
  EXPECT_TRUE(after.isAssignedTo(3));
  EXPECT_FALSE(after.isAssignedTo(4));
  // Only child 1 still differs, being stored but unticked. The tick for child 3 now agrees with
  // the service, and the one for child 4 went with its column.
  EXPECT_TRUE(after.hasAssigneeChanges());
  EXPECT_FALSE(after.IsExpanded());
}

TEST_F(GridRowsTest, StoredChildrenKeepTheirTurnsAndRewardsAndNewlyTickedOnesFollow) {
  // Child 3 goes first in the rotation, although its column comes last.
  MultiChoreAssignInfo row(Group({{1, 1, 150}, {3, 0, 250}}, R"(, "choretype": 2, "scheduletype": 1)"), columns);
  EXPECT_THAT(Sent(row.StoredAssignees()), ElementsAre(Pair(3, "2.50"), Pair(1, "1.50")));
  // Child 2 has no stored turn, so it goes after 3 and 1. Its reward is the 1.50 of child 1 in the
  // first column, not the 2.50 of child 3, who has the first turn.
  row.setAssignedFor(2, true);
  // The new child earns what the earliest column's child earns.
  EXPECT_THAT(Sent(row.TickedAssignees()), ElementsAre(Pair(3, "2.50"), Pair(1, "1.50"), Pair(2, "1.50")));
  // A copy takes the stored children, whatever is ticked.
  EXPECT_THAT(Sent(row.StoredAssignees()), ElementsAre(Pair(3, "2.50"), Pair(1, "1.50")));
  row.setAssignedFor(3, false);
  EXPECT_THAT(Sent(row.TickedAssignees()), ElementsAre(Pair(1, "1.50"), Pair(2, "1.50")));
}

TEST_F(GridRowsTest, StatusShowsTheSharedRewardOrVariousWhateverTheAmounts) {
  const QString various = Tr("NEW_CHORE_SCREEN_REWARD_VARIOUS");
  struct Case {
    int type;
    std::vector<int> cents;
    bool same;
    // Left empty for type 1, whose row shows no reward text even though its amounts differ.
    QString reward;
  };
  const std::vector<Case> cases = {
      {2, {200, 200, 300}, false, various},
      {2, {200, 200, 200}, true, ProfileLocale::AsCurrency(Decimal(2))},
      // A negative amount is an amount like any other, not "nothing seen yet".
      {2, {-100, 200}, false, various},
      {2, {-100, -100}, true, ProfileLocale::AsCurrency(Decimal(-1))},
      {3, {300, 300}, true, ProfileLocale::AsCurrency(Decimal(3))},
      {1, {200, 300}, false, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::array<int, 3>> entries;
    entries.reserve(c.cents.size());
    // Children and turns both count up from the first amount: {200, 200, 300} becomes {1, 0, 200},
    // {2, 1, 200}, {3, 2, 300}. The odd amount comes last there, so comparing just the first two
    // would miss it.
    for (int i = 0; i < static_cast<int>(c.cents.size()); ++i) entries.push_back({i + 1, i, c.cents[i]});
    const MultiChoreAssignInfo row(Group(entries, QStringLiteral(R"(, "choretype": %1)").arg(c.type)), columns);
    EXPECT_EQ(row.GetRewardText(), c.reward) << c.type << " " << c.cents.front();
    EXPECT_EQ(row.AllAssignmentsSameReward(), c.same && c.type != 1) << c.type << " " << c.cents.front();
  }
}

TEST_F(GridRowsTest, ScheduleLineSaysWhoAndWhenAndSkipsDaysOutsideTheWeek) {
  // Weekly offsets count from 0 and sit one place further on in this list: [4, 0, 9, 2] gives
  // days[5], days[1] and days[3], in the order given, with 9 dropped. Monthly offsets count from 0
  // too, so [0, 14] reads "1,15".
  const QStringList days = ProfileLocale::AbbreviatedWeekDayNames();
  struct Case {
    std::vector<std::array<int, 3>> entries;
    QString more;
    QString line;
  };
  const std::vector<Case> cases = {
      {{{1, 0, 100}},
       R"(, "repeattype": 1, "repeatperiod": 3)",
       Tr("COMMON_ASSIGNED_TO_ONE_ASSIGNEE") + " " + Tr("COMMON_EVERY_N_DAYS", "3")},
      {{{1, 0, 100}, {2, 1, 100}, {3, 2, 100}},
       R"(, "repeattype": 1, "repeatperiod": 1, "scheduletype": 2)",
       Tr("COMMON_EVERY_DAY")},
      {{{1, 0, 100}, {2, 1, 100}},
       R"(, "repeattype": 2, "repeatperiod": 1, "scheduletype": 1, "offsets": [4, 0, 9, 2])",
       Tr("COMMON_ROTATES_BETWEEN_N_ASSIGNEES", "2") + " " +
           Tr("COMMON_EVERY_WEEK_ON_X", days[5] + "," + days[1] + "," + days[3])},
      {{{1, 0, 100}},
       R"(, "repeattype": 3, "repeatperiod": 2, "offsets": [0, 14])",
       Tr("COMMON_ASSIGNED_TO_ONE_ASSIGNEE") + " " + Tr("COMMON_EVERY_N_MONTHS_ON_X", "2", "1,15")},
  };
  for (const Case& c : cases) {
    const MultiChoreAssignInfo row(Group(c.entries, c.more), columns);
    EXPECT_EQ(row.Schedule(), c.line);
    // A child's chore order says the same of its own assignment.
    const auto first = row.FirstAssignment();
    // Group writes no groupcount, and a single assignment can't tell how many children share the
    // chore, so the rotating case needs the 2 set here. The row's own line has been checked by
    // then, so this write can't influence it.
    first->groupcount = static_cast<int>(c.entries.size());
    EXPECT_EQ(AssignChoreInfo(first).Schedule(), c.line);
  }
}

TEST_F(GridRowsTest, ChildsChoreShowsTheDifficultyRoundedToEven) {
  // Both values are needed: rounding halves up would turn 2.50 into 3, and cutting off the
  // decimals would turn 3.50 into 3. Only rounding to the even neighbour gives 2 and 4.
  for (const auto& [value, shown] : std::vector<std::pair<QString, QString>>{{"2.50", "2"}, {"3.50", "4"}}) {
    const auto assignment =
        RecordFrom<ChoreAssignment>(QStringLiteral(R"({"choretype": 1, "value": "%1"})").arg(value).toUtf8());
    EXPECT_EQ(AssignChoreInfo(assignment).Status(), Tr("CHORE_ITEM_REQUIRED", shown));
  }
}

}  // namespace
}  // namespace kelvo
