/*
 * Checks how a child's record answers questions about its accounts, transfers and days, and how it
 * is copied, refreshed and compared. The tests parse their children from JSON, mostly from one
 * shared text, and LoadedMia adds the records that the text lacks. Questions about days get an
 * empty or false answer until SignIn has set the family's zone.
 */
#include "model/allowance.h"

#include "model/model_fixture.h"

namespace kelvo {
namespace {

using Child = ModelFixture;

const QByteArray kMia = R"({"allowancepk": 7, "updated": 100, "total": "20.00", "requiredtoday": 1, "extraaccounts": [
    {"pk": 3, "name": "Bike", "total": "10.00", "goal": "10", "inserted": 1741730400},
    {"pk": 4, "name": "Gifts", "total": "5.00", "goal": "0"}]})";

// Builds new records on each call, so two results share no events, assignments or day totals; the
// comparison test relies on that.
AllowancePtr LoadedMia() {
  AllowancePtr child = RecordFrom<Allowance>(kMia);
  child->ChoreAssignments = {RecordFrom<ChoreAssignment>(R"({"pk": 1})")};
  child->Events = {RecordFrom<AllowanceEvent>(R"({"pk": 2, "value": "1.25"})")};
  child->DayTotals = {RecordFrom<AllowanceDayTotal>(R"({"date": "2025-02-01"})")};
  child->IsEventsLoad = child->IsAssignmentsLoad = true;
  return child;
}

TEST(ExtraAccount, ShowsProgressInWholePercent) {
  // The percentage is cut, not rounded: 199.99 of 200 is 99.995 and gives 99. It stays within 0 to
  // 100, and a goal of 0 gives 0 instead of a division. The last quotient is far beyond Decimal's
  // range and must still end at 100.
  const std::tuple<const char*, const char*, int> cases[] = {{"50", "200", 25},   {"199.99", "200", 99},
                                                             {"250", "200", 100}, {"-10", "200", 0},
                                                             {"5", "0", 0},       {"7e28", "1e-28", 100}};
  for (const auto& [total, goal, percent] : cases) {
    const ExtraAccount account{.totalDV = Amount(total), .goalDV = Amount(goal)};
    EXPECT_EQ(account.GetProgressPercent(), percent) << total;
    EXPECT_EQ(account.ReachedGoal(), percent == 100) << total;
  }
}

TEST_F(Child, NamesAndSumsItsAccounts) {
  const auto child = RecordFrom<Allowance>(kMia);
  // Key 0 is the child's own total and -1 the sum, 20 + 10 + 5 = 35. An unknown key gives an empty
  // name and 0.
  const std::tuple<int, const char*, int> cases[] = {
      {0, "Savings", 20}, {-1, "All accounts", 35}, {3, "Bike", 10}, {9, "", 0}};
  for (const auto& [pk, name, total] : cases) {
    EXPECT_EQ(child->GetAccountName(pk), name);
    EXPECT_EQ(child->GetAccountTotal(pk), total);
  }
  // Bike has 10 of 10. Gifts has a goal of 0, which does not count as reached.
  ASSERT_EQ(child->GetAccountsAtGoalCount(), 1);
  child->GetAccountsAtGoal().at(0)->name = "Only a copy";
  EXPECT_EQ(child->GetAccountName(3), "Bike");
}

TEST_F(Child, NamesTheOtherSideOfATransfer) {
  // Key 0 names Savings only if the event's own account is a different one; -1 on either side or
  // an unknown key gives no name.
  const std::tuple<int, int, const char*> cases[] = {{3, 0, "Savings"}, {0, 4, "Gifts"}, {0, 0, "none"},
                                                     {-1, 3, "none"},   {3, -1, "none"}, {0, 9, "none"}};
  for (const auto& [own, other, name] : cases) {
    AllowanceEvent event;
    event.accountpk = own;
    event.otheraccountpk = other;
    EXPECT_EQ(RecordFrom<Allowance>(kMia)->GetOtherAccountName(event).value_or("none"), name) << own << " " << other;
  }
}

TEST_F(Child, KnowsItsDaysInTheFamilysZone) {
  const auto child = LoadedMia();
  EXPECT_FALSE(child->HasRequiredChoresTodo("2025-03-12"));
  EXPECT_EQ(child->GetDataStartDate(0), std::nullopt);

  SignIn(3);
  EXPECT_TRUE(child->HasRequiredChoresTodo("2025-03-12"));
  EXPECT_FALSE(child->HasRequiredChoresTodo("2025-03-11"));
  // With neither day totals nor history the start is 2025-03-12; the lines below show earlier
  // records moving it back.
  EXPECT_EQ(RecordFrom<Allowance>(kMia)->GetDataStartDate(0), IsoDay("2025-03-12"));
  EXPECT_EQ(child->GetDataStartDate(-1), IsoDay("2025-02-01"));
  child->history = {RecordFrom<AllowanceHistory>(R"({"datestart": "2024-01-01", "dateend": "2024-02-01"})")};
  EXPECT_EQ(child->GetDataStartDate(0), IsoDay("2024-01-01"));
  // Bike ignores the child's history and starts on its inserted day: 22:00 UTC on 11 March is
  // 01:00 on 12 March at three hours ahead.
  EXPECT_EQ(child->GetDataStartDate(3), IsoDay("2025-03-12"));
}

TEST_F(Child, CopyHasItsOwnLoadedRecordsButSharesTheAccounts) {
  const auto child = LoadedMia();
  const Allowance copy = *child;
  EXPECT_EQ(copy.totalDV, 20);
  // The lists hold pointers, so an account changed through the copy changes in the original too.
  EXPECT_EQ(copy.extraaccounts, child->extraaccounts);
  EXPECT_NE(copy.Events.at(0), child->Events.at(0));
  EXPECT_EQ(copy.Events.at(0)->valueDV, Amount("1.25"));
  EXPECT_NE(copy.ChoreAssignments.at(0), child->ChoreAssignments.at(0));
  EXPECT_TRUE(copy.IsEventsLoad && copy.IsAssignmentsLoad);
}

TEST_F(Child, TakesOverLoadedRecordsOnlyWhileUnchanged) {
  // The loaded child has updated 100; at 101 the fresh record must stay unloaded.
  for (const qint64 updated : {100, 101}) {
    const auto fresh = RecordFrom<Allowance>(kMia);
    fresh->updated = updated;
    fresh->CopyNonProfileData(*LoadedMia());
    EXPECT_EQ(fresh->IsEventsLoad, updated == 100);
    EXPECT_EQ(fresh->DayTotals.size(), updated == 100 ? 1u : 0u);
  }
}

TEST_F(Child, ComparesAccountsByValueAndEventsByIdentity) {
  const auto child = LoadedMia();
  const auto other = LoadedMia();
  EXPECT_FALSE(child->Equals(other.get()));
  other->Events = child->Events;
  other->DayTotals = child->DayTotals;
  // A different account key is overlooked, and so are the separately built assignments, while a
  // changed goal is not.
  other->extraaccounts[0]->pk = 99;
  EXPECT_TRUE(child->Equals(other.get()));
  other->extraaccounts[0]->goalDV = 11;
  EXPECT_FALSE(child->Equals(other.get()));

  // Parsing twice creates two nextchore objects, so even identical text gives unequal children.
  const QByteArray busy = R"({"nextchore": {"pk": 1, "date": "2025-03-12", "enddate": "2025-03-12"}})";
  EXPECT_FALSE(RecordFrom<Allowance>(busy)->Equals(RecordFrom<Allowance>(busy).get()));
}

}  // namespace
}  // namespace kelvo
