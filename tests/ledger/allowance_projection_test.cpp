/*
 * Checks the day-by-day forecast of a child's accounts, counted from one fixed Wednesday. Family
 * turns a short table row into the allowance, profile and account list that AllowanceProjection is
 * built from. The days must be made with EnsureFutureDayData before Days is read, whereas the
 * first paying day can be asked for at once. The parameterised suite compares what single days
 * add, and the last test compares growth in steps with one long run.
 */
#include "screens/ledger/allowance_projection.h"

#include <gmock/gmock.h>

#include "model/allowance.h"
#include "support/model_values.h"
#include "support/test_device.h"

namespace kelvo {
namespace {

using testing::ElementsAreArray;

// A Wednesday.
const TQDate kToday(2025, 3, 12);

// Amounts are text so that they become exact decimals. The percent is this account's share of each
// payment, and a goal of "0" means there is none, even with stopAtGoal set.
struct Saving {
  int pk;
  const char* total;
  const char* goal;
  const char* percent;
  int stopAtGoal = 0;
};

// Weekdays and month days count from zero: weekday 4 is Friday, and month days {0, 14} are the 1st
// and the 15th. A level below zero withholds that many payments, so -2 skips two paydays; zero or
// more withholds nothing.
struct Family {
  AllowanceRepeatTypes period = AllowanceRepeatTypes::Daily;
  int weekday = 0;
  std::vector<int> monthDays;
  int level = 0;
  const char* amount = "5.00";
  const char* main = "20.00";
  std::vector<Saving> savings;

  AllowanceProjection Projection() const {
    Allowance child;
    child.level = level;
    // All three amounts are the same, so the period decides only when money comes, never how much.
    child.dailyDV = child.weeklyDV = child.monthlyDV = Amount(amount);
    child.totalDV = Amount(main);
    std::vector<AllowanceProjection::Account> accounts;
    Decimal all = child.totalDV;
    for (const Saving& saving : savings) {
      auto account = std::make_shared<ExtraAccount>();
      account->pk = saving.pk;
      account->totalDV = Amount(saving.total);
      account->goalDV = Amount(saving.goal);
      account->autodepositDV = Amount(saving.percent);
      account->stopatgoal = saving.stopAtGoal;
      child.extraaccounts.push_back(account);
      all += account->totalDV;
    }
    // The sum of all accounts gets an entry of its own, key -1 in the tables below, only when
    // there are savings to add to the main account, which has key 0.
    if (!savings.empty()) accounts.push_back({Allowance::ALL_ACCOUNTS_PK, all});
    accounts.push_back({Allowance::SAVINGS_ACCOUNT_PK, child.totalDV});
    for (const Saving& saving : savings) accounts.push_back({saving.pk, Amount(saving.total)});
    UserProfile profile;
    profile.allowanceperiod = period;
    profile.allowanceoffset = weekday;
    profile.allowanceoffsets = monthDays;
    return AllowanceProjection(child, profile, kToday, accounts);
  }
};

// What each projected day adds to an account, from tomorrow on.
QStringList Gains(const AllowanceProjection& projection, int key, int days) {
  // A day's gain is its closing balance v2 less its opening balance v1. The loop also stops at the
  // end of the columns, so a missing account gives a short list and a failed comparison instead of
  // a read past the end.
  QStringList gains;
  const std::vector<GraphColumnData>& columns = projection.Days(key);
  for (int day = 0; day < days && day < static_cast<int>(columns.size()); ++day)
    gains << (columns[day].v2 - columns[day].v1).ToFixed(2);
  return gains;
}

QStringList Repeat(const char* gain, int times) { return QStringList(times, gain); }

struct Case {
  const char* name;
  Family family;
  // Account key and what its first days gain.
  std::vector<std::pair<int, QStringList>> gains;
};

class Projects : public testing::TestWithParam<Case> {
  TestDevice device;
};

TEST_P(Projects, EachAccountGainsItsShareOfEveryPayday) {
  AllowanceProjection projection = GetParam().family.Projection();
  // Thirty days cover the longest list of gains in the table.
  projection.EnsureFutureDayData(30);
  for (const auto& [key, gains] : GetParam().gains) {
    EXPECT_THAT(Gains(projection, key, static_cast<int>(gains.size())), ElementsAreArray(gains)) << "account " << key;
  }
}

// Entry 0 is Thursday the 13th, so the Fridays of the 14th and the 21st are entries 1 and 8.
const QStringList kFridays{"0.00", "10.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "10.00"};

// Family's values stand in the order of its fields: period, weekday, month days, level, amount,
// main balance, savings; those left out keep their defaults. Savings take their shares in list
// order and the main account keeps the rest: of 10.00 with two shares of 60 percent, the first
// gets 6.00, the second the remaining 4.00 and the main account 0.00. With 18.00 saved towards
// 20.00, a share of 5.00 is cut to 2.00 and 8.00 stays in the main account. The case names become
// test names, so they must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    AllowanceProjection, Projects,
    testing::Values(
        Case{"Daily", {}, {{0, Repeat("5.00", 30)}}},
        Case{"WeeklyOnFridays", {AllowanceRepeatTypes::Weekly, 4, {}, 0, "10.00"}, {{0, kFridays}}},
        // Tomorrow is the 13th: the 15th pays, then the 1st of April.
        Case{"MonthlyOnTheFirstAndFifteenth",
             {AllowanceRepeatTypes::Monthly, 0, {0, 14}, 0, "7.00"},
             {{0, QStringList{"0.00", "0.00", "7.00"} + Repeat("0.00", 16) + QStringList{"7.00"}}}},
        Case{"AQuarterToSavings",
             {AllowanceRepeatTypes::Daily, 0, {}, 0, "3.00", "0", {{7, "0", "0", "25"}}},
             {{-1, Repeat("3.00", 3)}, {0, Repeat("2.25", 3)}, {7, Repeat("0.75", 3)}}},
        // Shares are whole cents with halves to the even cent: 0.125 and 0.375.
        Case{"HalvesOfACentGoToTheEvenCent",
             {AllowanceRepeatTypes::Daily, 0, {}, 0, "1.00", "0", {{7, "0", "0", "12.5"}, {8, "0", "0", "37.5"}}},
             {{7, {"0.12"}}, {8, {"0.38"}}, {0, {"0.50"}}}},
        Case{"ALaterShareGetsOnlyWhatIsLeft",
             {AllowanceRepeatTypes::Daily, 0, {}, 0, "10.00", "0", {{7, "0", "0", "60"}, {8, "0", "0", "60"}}},
             {{7, {"6.00"}}, {8, {"4.00"}}, {0, {"0.00"}}}},
        Case{"DepositsStopAtTheGoal",
             {AllowanceRepeatTypes::Daily, 0, {}, 0, "10.00", "0", {{7, "18.00", "20.00", "50", 1}}},
             {{7, {"2.00", "0.00", "0.00"}}, {0, {"8.00", "10.00", "10.00"}}}},
        Case{"NoGoalMeansNoStop",
             {AllowanceRepeatTypes::Daily, 0, {}, 0, "10.00", "0", {{7, "18.00", "0", "50", 1}}},
             {{7, Repeat("5.00", 3)}}},
        Case{"AGoalWithoutStopKeepsDepositing",
             {AllowanceRepeatTypes::Daily, 0, {}, 0, "10.00", "0", {{7, "18.00", "20.00", "50", 0}}},
             {{7, Repeat("5.00", 3)}}},
        // Two payments withheld: the Fridays of the 14th and the 21st pay nothing.
        Case{"WithheldPaymentsSkipTheirPaydays",
             {AllowanceRepeatTypes::Weekly, 4, {}, -2, "10.00"},
             {{0, Repeat("0.00", 15) + QStringList{"10.00"} + Repeat("0.00", 6) + QStringList{"10.00"}}}},
        Case{"OneWithheldDailyPayment",
             {AllowanceRepeatTypes::Daily, 0, {}, -1, "2.00"},
             {{0, QStringList{"0.00"} + Repeat("2.00", 4)}}},
        Case{"APositiveLevelWithholdsNothing",
             {AllowanceRepeatTypes::Daily, 0, {}, 3, "2.00"},
             {{0, Repeat("2.00", 3)}}},
        Case{"NoPeriodPaysNothing", {AllowanceRepeatTypes::Invalid, 0, {}, -3, "2.00"}, {{0, Repeat("0.00", 30)}}}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(AllowanceProjection, FirstPayingDayCountsWithheldPaydaysAndEndsWithoutAnyPayday) {
  const TestDevice device;
  struct Withheld {
    Family family;
    int first;
  };
  // The number is a day index with tomorrow as 0. Weekly with -1 loses the 14th (1) and pays on
  // the 21st (8). Monthly with -2 loses 15 March (2) and 1 April (19) and pays on 15 April (33). A
  // schedule without paydays gives 0 as well, so 0 alone doesn't prove that tomorrow pays.
  const std::vector<Withheld> cases{
      {{AllowanceRepeatTypes::Daily, 0, {}, 0}, 0},
      {{AllowanceRepeatTypes::Daily, 0, {}, -3}, 3},
      {{AllowanceRepeatTypes::Weekly, 4, {}, -1}, 8},
      {{AllowanceRepeatTypes::Monthly, 0, {0, 14}, -2}, 33},
      // No weekday or month day that the calendar has: nothing is ever paid, and the search stops.
      {{AllowanceRepeatTypes::Weekly, 9, {}, -2}, 0},
      {{AllowanceRepeatTypes::Monthly, 0, {}, -1}, 0},
      {{AllowanceRepeatTypes::Monthly, 0, {40}, -1}, 0},
  };
  for (const Withheld& withheld : cases) {
    AllowanceProjection projection = withheld.family.Projection();
    EXPECT_EQ(projection.FutureIndexNoPunish(), withheld.first) << "level " << withheld.family.level;
  }
}

TEST(AllowanceProjection, GrowsByAppendingAndAgreesWithOneLongRun) {
  const TestDevice device;
  const Family family{AllowanceRepeatTypes::Daily, 0, {}, -1, "3.00", "1.00", {{7, "19.00", "25.00", "33", 1}}};
  AllowanceProjection stepwise = family.Projection();
  stepwise.EnsureFutureDayData(30);
  // This is a copy, so it keeps the value from the first run while the columns grow.
  const GraphColumnData tenth = stepwise.Days(7)[10];
  stepwise.EnsureFutureDayData(60);
  // Asking for fewer days than there are must neither shorten nor rebuild the forecast; the count
  // stays at 60.
  stepwise.EnsureFutureDayData(45);
  AllowanceProjection once = family.Projection();
  once.EnsureFutureDayData(60);
  for (const int key : {-1, 0, 7}) EXPECT_EQ(stepwise.Days(key), once.Days(key)) << "account " << key;
  EXPECT_EQ(stepwise.DayCount(), 60);
  EXPECT_EQ(stepwise.Days(7)[10], tenth);
  // Each day starts where the one before ended, and the goal is never passed.
  for (size_t day = 1; day < once.Days(7).size(); ++day) EXPECT_EQ(once.Days(7)[day].v1, once.Days(7)[day - 1].v2);
  // The share is 33 percent of 3.00, or 0.99. Six deposits lift 19.00 to 24.94, and the seventh
  // adds only the 0.06 that is left to the goal.
  EXPECT_EQ(once.Days(7).back().v2, Amount("25.00"));
  // One of the 60 days is withheld, so 59 payments of 3.00 come on top of the 1.00 and 19.00 at
  // the start.
  EXPECT_EQ(once.Days(-1).back().v2, Amount("20.00") + Amount("3.00") * 59);
  EXPECT_TRUE(once.Days(42).empty());
}

}  // namespace
}  // namespace kelvo
