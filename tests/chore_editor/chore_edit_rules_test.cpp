/*
 * Checks the rules behind the chore editor without any screen. A test loads a stored group, or an
 * empty list for a new chore, calls the editing methods as the screen would, and reads back the
 * state shown, the document to be saved and the alerts, which are compared by text key. Loading
 * replaces whatever was there before, so one test can run many cases on the same object. Loading
 * alone must never count as a change, even where stored values are adjusted for display.
 */
#include "screens/chore_editor/chore_edit_rules.h"

#include <gtest/gtest.h>

#include <numeric>

#include "model/model_fixture.h"
#include "model/multi_assignment_details.h"
#include "robot/chore_themes.h"

namespace kelvo {
namespace {

using Outcome = ChoreEditSaveCheck::Outcome;
using Repeat = ChoreScheduleRepeatType;

// Four children, 1 to 4, and groups of chores given to some of them.
class ChoreEditRulesTest : public ModelFixture {
 protected:
  ChoreEditRulesTest() {
    SignIn();
    for (int pk = 1; pk <= 4; ++pk) {
      auto child = std::make_shared<Allowance>();
      child->allowancepk = pk;
      child->name = QStringLiteral("Child %1").arg(pk);
      children.push_back(child);
    }
  }

  // One assignment for each entry {child, grouporder, value}, sharing the settings in `more`.
  void Open(const std::vector<std::array<QString, 3>>& entries, const QString& more = {}) {
    std::vector<ChoreAssignmentPtr> group;
    group.reserve(entries.size());
    for (const auto& [child, order, value] : entries)
      group.push_back(RecordFrom<ChoreAssignment>(QStringLiteral(R"({"groupid": 9, "allowancepk": %1,)"
                                                                 R"( "grouporder": %2, "value": "%3",)"
                                                                 R"( "chorename": "Dishes" %4})")
                                                      .arg(child, order, value, more)
                                                      .toUtf8()));
    rules.Load(group, children, QStringLiteral("2025-05-10"));
  }

  std::vector<int> Keys() const {
    std::vector<int> keys;
    for (const auto& assignee : rules.Assignees()) keys.push_back(assignee.allowancepk);
    return keys;
  }
  // Read from the document, so these are the rewards as they would be saved, in turn order and
  // with two decimals.
  std::vector<QString> Rewards() const {
    std::vector<QString> rewards;
    for (const auto& assignee : rules.Document().assignees) rewards.push_back(assignee.rewardDV.ToFixed(2));
    return rewards;
  }
  // Empty for any outcome other than a refusal, so an offer to delete has to be checked through
  // the outcome itself.
  QString SaveRefusal() const {
    const ChoreEditSaveCheck check = rules.CheckSave();
    return check.outcome == Outcome::Refuse ? check.alert.text : QString();
  }

  // Members are built in this order and destroyed in reverse, so the themes exist for as long as
  // the rules do.
  ChoreThemes themes;
  ChoreEditRules rules;
};

TEST_F(ChoreEditRulesTest, StoredTurnIsFoldedIntoTheOrderOnlyWhenItPointsInsideTheGroup) {
  struct Case {
    int rotoffset;
    std::vector<int> order;
    int saved;
  };
  // Sorted by grouporder the group is 1, 2, 3, 4. An offset of 2 points at child 3, so the order
  // becomes 3, 4, 1, 2 and the saved offset 0. With four children only 0 to 3 point inside the
  // group, so 4 and -1 leave the order alone and are saved as they came.
  for (const Case& c : {Case{2, {3, 4, 1, 2}, 0}, Case{4, {1, 2, 3, 4}, 4}, Case{-1, {1, 2, 3, 4}, -1}}) {
    SCOPED_TRACE(c.rotoffset);
    Open({{"3", "2", "1"}, {"1", "0", "1"}, {"4", "3", "1"}, {"2", "1", "1"}},
         QStringLiteral(R"(, "choretype": 1, "rotoffset": %1)").arg(c.rotoffset));
    EXPECT_EQ(Keys(), c.order);
    EXPECT_EQ(rules.Document().rotoffset, c.saved);
    // Folding the offset in changes order and offset together and keeps whose turn it is, so it
    // isn't an edit.
    EXPECT_FALSE(rules.ChangesMade());
  }
  // Equal places keep the order of the list, and the dialog offers the group's children first, in turn order.
  Open({{"4", "0", "1"}, {"2", "0", "1"}}, R"(, "choretype": 1)");
  EXPECT_EQ(Keys(), (std::vector<int>{4, 2}));
  ASSERT_EQ(rules.Children().size(), 4u);
  EXPECT_EQ(rules.Children()[0]->allowancepk, 4);
  EXPECT_EQ(rules.Children()[1]->allowancepk, 2);
  // Behind the group's 4 and 2 come the remaining children in the family's order, 1 first.
  EXPECT_EQ(rules.Children()[2]->allowancepk, 1);
}

TEST_F(ChoreEditRulesTest, NewRequiredChoreSavesTheDifficultyShownForEveryChild) {
  // An empty group is what makes it a new chore; the defaults checked below come from here.
  rules.Load({}, children, QStringLiteral("2025-05-10"));
  EXPECT_TRUE(rules.IsNewChore());
  EXPECT_EQ(rules.Common().choretype, ChoreTypes::Required);
  EXPECT_EQ(rules.Common().repeattype, Repeat::RepeatsDaily);
  EXPECT_EQ(rules.Common().start, "2025-05-10");
  EXPECT_EQ(rules.Document().groupid, -1);
  EXPECT_EQ(rules.Difficulty(), 1);

  // The field of a required chore is hidden and reads 0; the children still carry the difficulty.
  rules.SelectAssignees({1, 3}, Decimal(0));
  EXPECT_EQ(Rewards(), (std::vector<QString>{"1.00", "1.00"}));
  // Stored with the children already there, and also given to child 2, who is ticked afterwards.
  rules.MoveDifficulty(4);
  rules.SelectAssignees({1, 2, 3}, Decimal(0));
  EXPECT_EQ(Rewards(), (std::vector<QString>{"4.00", "4.00", "4.00"}));
  EXPECT_EQ(rules.Document().choretype, ChoreTypes::Required);
}

TEST_F(ChoreEditRulesTest, StoredDifficultyIsHeldToTheSliderAndCarriedByEveryChild) {
  // The slider runs from 1 to 10, so 12 is held to 10 and 0 to 1. Halves go to the even neighbour:
  // 6.5 to 6, but 7.5 to 8. The first child's value counts, and the second child's 3 is replaced
  // by it.
  for (const auto& [stored, shown] : {std::pair{"12", 10}, {"0", 1}, {"6.5", 6}, {"7.5", 8}}) {
    SCOPED_TRACE(stored);
    Open({{"1", "0", stored}, {"2", "1", "3"}}, R"(, "choretype": 1)");
    EXPECT_EQ(rules.Difficulty(), shown);
    for (const auto& assignee : rules.Assignees()) EXPECT_EQ(assignee.rewardDV, Decimal(shown));
  }
}

TEST_F(ChoreEditRulesTest, DimmedSliderOfAMoneyChoreChangesNothing) {
  Open({{"1", "0", "2.50"}, {"2", "1", "2.50"}}, R"(, "choretype": 2)");
  // In a reward chore the same field holds money, so a move that got through would turn 2.50 into
  // 7.00 for both children.
  rules.MoveDifficulty(7);
  EXPECT_EQ(Rewards(), (std::vector<QString>{"2.50", "2.50"}));
  EXPECT_FALSE(rules.ChangesMade());
}

TEST_F(ChoreEditRulesTest, RewardFieldLeftUntouchedChangesNoReward) {
  Open({{"1", "0", "2"}, {"2", "1", "2"}, {"3", "2", "3"}}, R"(, "choretype": 2)");
  // There is no shared reward when the children differ, here 2, 2 and 3, so the field has no value
  // of its own to show.
  EXPECT_FALSE(rules.SharedReward());
  // The flag tells whether the field was edited. Without it, merely leaving the field would write
  // its 0 over all three rewards.
  rules.EndRewardEdit(Decimal(0), false);
  EXPECT_EQ(Rewards(), (std::vector<QString>{"2.00", "2.00", "3.00"}));
  EXPECT_FALSE(rules.ChangesMade());

  // 250 units with two decimals are 2.50. An edited field sets the same reward for each child,
  // whatever they had before.
  rules.EndRewardEdit(Decimal::FromUnits(250, 2), true);
  EXPECT_EQ(Rewards(), (std::vector<QString>{"2.50", "2.50", "2.50"}));
  EXPECT_EQ(rules.SharedReward(), Decimal::FromUnits(250, 2));
  EXPECT_TRUE(rules.ChangesMade());
}

// Negative rewards are used because they are the values most easily mistaken for a marker such as
// -1. Anything at or below zero counts as a zero reward, and {-3, 5, 5} isn't the same reward just
// because the later two agree.
TEST_F(ChoreEditRulesTest, RewardComparisonsHaveNoStandInForNoValueYet) {
  struct Case {
    std::vector<const char*> rewards;
    bool same;
    bool zero;
  };
  const Case cases[] = {{{"-2", "3"}, false, true},
                        {{"-3", "5", "5"}, false, true},
                        {{"-1", "-1"}, true, true},
                        {{"0.50", "0"}, false, true},
                        {{"2", "2"}, true, false}};
  for (const Case& c : cases) {
    std::vector<std::array<QString, 3>> entries;
    for (size_t i = 0; i < c.rewards.size(); ++i)
      entries.push_back({QString::number(i + 1), QString::number(i), c.rewards[i]});
    Open(entries, R"(, "choretype": 2)");
    SCOPED_TRACE(c.rewards.front());
    EXPECT_EQ(rules.AllAssignmentsSameReward(), c.same);
    EXPECT_EQ(rules.AnyAssignmentsZeroReward(), c.zero);
  }
}

TEST_F(ChoreEditRulesTest, SaveIsRefusedInOrderAndOpensTheSectionToMend) {
  // Two things are wrong at once: one reward is zero, and a weekly chore has no weekday, since 14
  // is none. Only the first in order is reported: a missing name, then the rewards, then the days.
  // Mending one brings up the next.
  Open({{"1", "0", "0.50"}, {"2", "1", "0"}}, R"(, "choretype": 2, "repeattype": 2, "offsets": [14])");
  EXPECT_EQ(SaveRefusal(), "NEW_CHORE_SCREEN_SOME_REWARD_ZERO");
  EXPECT_EQ(rules.CheckSave().alert.openOnAccept, ChoreEditSection::Assignees);
  rules.SetName({});
  EXPECT_EQ(SaveRefusal(), "NEW_CHORE_SCREEN_NEED_NAME");
  rules.SetName(QStringLiteral("Dishes"));

  // With both rewards at zero the text changes, and so does the section: the options for one
  // reward shared by all, the assignees when only some are zero.
  rules.SetAssigneeReward(1, Decimal(0));
  EXPECT_EQ(SaveRefusal(), "NEW_CHORE_SCREEN_ALL_REWARD_ZERO");
  EXPECT_EQ(rules.CheckSave().alert.openOnAccept, ChoreEditSection::Options);

  // A month day left over from a monthly schedule is no weekday, but it stays in the list.
  rules.EndRewardEdit(Decimal(1), true);
  EXPECT_EQ(SaveRefusal(), "NEW_CHORE_SCREEN_NEW_CHORE_NO_OFFSETS_WEEKLY");
  EXPECT_EQ(rules.CheckSave().alert.openOnAccept, ChoreEditSection::Schedule);
  rules.SetOffset(0, true);
  // Weekday 0 alone is enough to save; the 14 neither counts as a day nor stands in the way.
  EXPECT_EQ(rules.CheckSave().outcome, Outcome::Save);
  EXPECT_EQ(rules.Document().offsets, (std::vector<int>{0, 14}));

  // Without children a stored group may go; a new one can't be saved.
  rules.SelectAssignees({}, Decimal(0));
  EXPECT_EQ(rules.CheckSave().outcome, Outcome::AskDelete);
  EXPECT_TRUE(rules.Document(false).assignees.empty());
  rules.Load({}, children, QStringLiteral("2025-05-10"));
  rules.SetName(QStringLiteral("Dishes"));
  EXPECT_EQ(SaveRefusal(), "NEW_CHORE_SCREEN_NEW_CHORE_NEEDS_ASSIGNEES");
}

TEST_F(ChoreEditRulesTest, ChangingTheKindResetsValuesAndKeepsTheKindsAndScheduleTogether) {
  Open({{"1", "0", "7"}, {"2", "1", "7"}, {"3", "2", "7"}}, R"(, "choretype": 1, "repeattype": 1, "scheduletype": 1)");
  // False means that no alert came back. The old difficulty of 7 must not turn into money, so each
  // reward starts again at 1.00.
  EXPECT_FALSE(rules.TurnOnReward());
  EXPECT_EQ(Rewards(), (std::vector<QString>{"1.00", "1.00", "1.00"}));
  rules.EndRewardEdit(Decimal(3), true);
  // The same holds the other way: the reward of 3 doesn't become a difficulty of 3.
  rules.TurnOnRequired();
  EXPECT_EQ(rules.Difficulty(), 1);
  EXPECT_EQ(Rewards(), (std::vector<QString>{"1.00", "1.00", "1.00"}));

  // Up for grabs can't rotate, and rotating can't be up for grabs; each says so once per device.
  auto alert = rules.TurnOnUpForGrabs();
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert->text, "NEW_CHORE_SCREEN_UPFORGRABS_CANT_ROTATE");
  // Each direction has its own key, so silencing one alert leaves the other in place.
  EXPECT_EQ(alert->dontShowAgainKey, 5);
  EXPECT_EQ(rules.Common().scheduletype, ChoreScheduleTypes::AllTheSame);
  alert = rules.TurnOnRotating();
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert->dontShowAgainKey, 6);
  EXPECT_EQ(rules.Common().choretype, ChoreTypes::Reward);
  EXPECT_EQ(rules.Common().scheduletype, ChoreScheduleTypes::Rotating);

  // A single child can neither grab nor take turns; a chore done once has no turns.
  rules.SelectAssignees({2}, Decimal(0));
  EXPECT_EQ(rules.Common().scheduletype, ChoreScheduleTypes::AllTheSame);
  // Unlike the alerts above, this one comes with a refusal: the chore stays a reward chore, and
  // accepting opens the list of children.
  alert = rules.TurnOnUpForGrabs();
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert->text, "NEW_CHORE_SCREEN_UPFORGRABS_NEEDS_ASSIGNEES");
  EXPECT_EQ(alert->openOnAccept, ChoreEditSection::Assignees);
  EXPECT_EQ(rules.Common().choretype, ChoreTypes::Reward);
  EXPECT_EQ(rules.TurnOnRotating()->text, "NEW_CHORE_SCREEN_ROTATE_NEEDS_ASSIGNEES");
  rules.SelectAssignees({1, 2}, Decimal(0));
  rules.SetRepeatType(Repeat::OneTime);
  EXPECT_EQ(rules.TurnOnRotating()->text, "NEW_CHORE_SCREEN_ROTATE_CANT_BE_ONCE");
  EXPECT_EQ(rules.Common().scheduletype, ChoreScheduleTypes::AllTheSame);
}

TEST_F(ChoreEditRulesTest, NewlyTickedChildrenFollowThoseWhoKeepTheirTurns) {
  Open({{"1", "0", "2"}, {"2", "1", "2"}, {"3", "2", "5"}}, R"(, "choretype": 2)");
  rules.Reorder({3, 1, 2});
  EXPECT_TRUE(rules.ChangesMade());
  // Child 2 leaves, and 3 and 1 keep their order. Ticking all four then puts 2 and 4 behind them:
  // 3, 1, 2, 4. The order of the keys passed in doesn't move those who stayed.
  rules.SelectAssignees({1, 3}, Decimal(0));
  // Child 2 comes back with the reward it had; child 4 was never in the group and takes the first child's.
  rules.SelectAssignees({1, 2, 3, 4}, Decimal(0));
  EXPECT_EQ(Keys(), (std::vector<int>{3, 1, 2, 4}));
  // The first child is now 3, with 5.00, so that is what child 4 gets, not the 2.00 of child 1.
  EXPECT_EQ(Rewards(), (std::vector<QString>{"5.00", "2.00", "2.00", "5.00"}));
}

TEST_F(ChoreEditRulesTest, EveryDayCountsOnlyTheDaysOfItsOwnRepeat) {
  struct Case {
    Repeat repeat;
    int period;
    std::vector<int> offsets;
    bool everyDay;
  };
  std::vector<int> week{0, 1, 2, 3, 4, 5, 6};
  // Month days are counted from 0, and 28 of them are enough to count as every day.
  std::vector<int> month(28);
  std::iota(month.begin(), month.end(), 0);
  // Only a period of 1 can be every day, since every second day or week leaves gaps. The weekly
  // case with 14 has seven offsets, so counting them without looking at their range would give the
  // wrong answer.
  const Case cases[] = {
      {Repeat::RepeatsDaily, 1, {}, true},
      {Repeat::RepeatsDaily, 2, {}, false},
      {Repeat::RepeatsWeekly, 1, week, true},
      {Repeat::RepeatsWeekly, 2, week, false},
      // Six weekdays and month days left from a monthly schedule are still not every day.
      {Repeat::RepeatsWeekly, 1, {0, 1, 2, 3, 4, 5, 14}, false},
      {Repeat::RepeatsMonthly, 1, month, true},
      {Repeat::OneTime, 1, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.repeat) << " " << c.offsets.size());
    Open({{"1", "0", "1"}}, R"(, "choretype": 1)");
    rules.SetRepeatType(c.repeat);
    rules.SetRepeatPeriod(c.period);
    for (int offset : c.offsets) rules.SetOffset(offset, true);
    EXPECT_EQ(rules.OccursEveryDay(), c.everyDay);
    // Keeping a chore open is refused exactly when it occurs every day, and a refusal leaves the
    // flag off.
    const auto refusal = rules.SetKeepUndone(true);
    EXPECT_EQ(refusal.has_value(), c.everyDay);
    EXPECT_EQ(rules.Common().IsKeepUndone(), !c.everyDay);
  }
}

TEST_F(ChoreEditRulesTest, KeepMaxDaysFollowsTheRepeatType) {
  Open({{"1", "0", "1"}}, R"(, "choretype": 1, "repeattype": 0, "repeatperiod": 1)");
  // No refusal: a chore done once doesn't occur every day, so it may be kept open, at first for 1
  // day.
  EXPECT_FALSE(rules.SetKeepUndone(true));
  EXPECT_EQ(rules.Common().keepmaxdays, 1);
  // Daily every day: the next preview takes keep-undone away, and a repeating chore is kept open without a limit.
  rules.SetRepeatType(Repeat::RepeatsDaily);
  EXPECT_EQ(rules.Common().keepmaxdays, 0);
  // True means that something was taken away. Changing the repeat type alone leaves the flag on
  // until this call, and a second call finds nothing left to do.
  EXPECT_TRUE(rules.BeforePreview());
  EXPECT_FALSE(rules.Common().IsKeepUndone());
  EXPECT_FALSE(rules.BeforePreview());
  rules.SetRepeatType(Repeat::OneTime);
  // The limit follows the type even though the chore is no longer kept open.
  EXPECT_EQ(rules.Common().keepmaxdays, 1);
}

TEST_F(ChoreEditRulesTest, WeekdayRowsStartAtTheFirstWeekdayAndKeepMondayBasedNumbers) {
  Open({{"1", "0", "1"}}, R"(, "choretype": 1, "repeattype": 2, "firstweekday": 6)");
  // Day 6 is Sunday when Monday is 0. Only the order of the rows turns; the numbers stay, so a new
  // first weekday doesn't move the days already chosen.
  EXPECT_EQ(rules.WeekdayRows(), (std::vector<int>{6, 0, 1, 2, 3, 4, 5}));
  rules.SetFirstWeekday(2);
  EXPECT_EQ(rules.WeekdayRows().front(), 2);
  // A weekly schedule with Monday, Wednesday and Friday shows the 1st, 3rd and 5th as a monthly one.
  for (int day : {0, 2, 4}) rules.SetOffset(day, true);
  rules.SetRepeatType(Repeat::RepeatsMonthly);
  // The numbers are carried over unchanged: 2 was Wednesday and now means the 3rd of the month.
  EXPECT_TRUE(rules.HasOffset(2));
  EXPECT_FALSE(rules.RotPeriodEnabled());
}

TEST_F(ChoreEditRulesTest, PreviewNeedsChildrenAndDaysAndStartsNoEarlierThanToday) {
  Open({{"1", "0", "1"}, {"2", "1", "1"}}, R"(, "choretype": 1, "repeattype": 2, "start": "2025-05-01")");
  EXPECT_EQ(rules.PreviewMessage(), "NEW_CHORE_SCREEN_SCHEDULE_MSG_NEED_WEEKDAYS");
  rules.SetOffset(3, true);
  EXPECT_EQ(rules.PreviewMessage(), "");
  // The later of start and today is used: May 1 has passed, so today; June 2 is still ahead, so it
  // stays.
  EXPECT_EQ(rules.PreviewStart("2025-05-10"), "2025-05-10");
  rules.SetStart(QStringLiteral("2025-06-02"));
  EXPECT_EQ(rules.PreviewStart("2025-05-10"), "2025-06-02");
  rules.SetRepeatType(Repeat::RepeatsMonthly);
  // The 3 set as a weekday also counts as a month day, so nothing is missing yet.
  EXPECT_EQ(rules.PreviewMessage(), "");
  rules.SetOffset(3, false);
  EXPECT_EQ(rules.PreviewMessage(), "NEW_CHORE_SCREEN_SCHEDULE_MSG_NEED_MONTHDAYS");
  // No month day is chosen either, so this shows that the pause is reported ahead of missing days.
  rules.SetPaused(true);
  EXPECT_EQ(rules.PreviewMessage(), "NEW_CHORE_SCREEN_SCHEDULE_MSG_CHORE_PAUSED");
  rules.SetPaused(false);
  // Missing children, too, are reported ahead of missing days.
  rules.SelectAssignees({}, Decimal(0));
  EXPECT_EQ(rules.PreviewMessage(), "NEW_CHORE_SCREEN_SCHEDULE_MSG_NEED_ASSIGNEES");
}

TEST_F(ChoreEditRulesTest, ThemeFollowsTheTextUntilPickedByHand) {
  rules.Load({}, children, QStringLiteral("2025-05-10"));
  EXPECT_EQ(rules.Common().theme, 0);
  rules.SetName(QStringLiteral("Feed the dog"));
  const int fitting = rules.ThemeFromText();
  // 0 is what an empty text got above, so a fitting theme has to be greater.
  EXPECT_GT(fitting, 0);
  EXPECT_EQ(rules.Common().theme, fitting);
  // From here on the theme is the user's choice, and changes to the text no longer touch it.
  rules.PickTheme(3);
  rules.SetDescription(QStringLiteral("and walk the cat"));
  EXPECT_EQ(rules.Common().theme, 3);
  EXPECT_TRUE(rules.ThemeChosen());
  // A group stored without a theme shows the fitting one, and saves it only when it is saved.
  Open({{"1", "0", "1"}}, R"(, "choretype": 1, "theme": -1)");
  EXPECT_EQ(rules.Common().theme, rules.ThemeFromText());
  EXPECT_FALSE(rules.ThemeChosen());
  EXPECT_FALSE(rules.ChangesMade());
}

}  // namespace
}  // namespace kelvo
