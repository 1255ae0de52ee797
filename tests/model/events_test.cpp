/*
 * Checks what ledger entries and chores add to a balance, on which day they are shown and counted,
 * and when two of them are equal. An actual adjustment is what counts now, a possible one what an
 * entry could bring. Days depend on the family's zone, and for a chore without a usable done date
 * also on the clock, so those tests call SignIn and SetNow first.
 */
#include "model/events.h"

#include "model/model_fixture.h"

namespace kelvo {
namespace {

using Events = ModelFixture;
using Code = AllowanceEvent::EventCodes;

// The extra fields follow a comma, so they must be at least one complete JSON member; empty text
// would leave invalid JSON.
ChoreEventPtr ChoreOfThirdToFifthMay(const QByteArray& moreFields) {
  return RecordFrom<ChoreEvent>(R"({"date": "2025-05-03", "enddate": "2025-05-05", )" + moreFields + "}");
}

TEST_F(Events, LedgerEntriesAdjustABalanceByTheirKind) {
  const struct {
    Code code;
    int approved, value, whole;
    int adjustment;
    bool isPossible;
    // Spending counts its value without approval. The allowance kinds count value once approved,
    // but their possible amount is whole, even when that is 0. The weekly row thus gives 0 now and
    // 5 possible. Daily edits and unknown codes count nothing even when approved.
    int possible;
  } cases[] = {
      {Code::SPEND, 0, -3, 0, -3, true, -3},         {Code::MANUAL_TRANSFER, 1, 0, 5, 0, false, 0},
      {Code::WEEKLY_ALLOWANCE, 0, 2, 5, 0, true, 5}, {Code::MONTHLY_ALLOWANCE, 1, 2, 5, 2, true, 5},
      {Code::DAILY_ALLOWANCE, 0, 2, 0, 0, true, 0},  {Code::EDIT_DAILY, 1, 2, 2, 0, false, 0},
      {static_cast<Code>(99), 1, 2, 2, 0, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.code));
    AllowanceEvent event;
    event.code = c.code;
    event.approved = c.approved;
    event.valueDV = c.value;
    event.wholeDV = c.whole;
    EXPECT_EQ(event.GetAdjustment(), c.adjustment);
    EXPECT_EQ(event.HasPossibleAdjustment(), c.isPossible);
    EXPECT_EQ(event.GetPossibleAdjustment(), c.possible);
  }
}

TEST_F(Events, ADailyAllowanceIsShownOnTheDayBeforeItCounts) {
  SignIn(10);
  AllowanceEvent event;
  // Ten hours ahead of UTC this is 01:00 on 5 March, the day it counts. The code is still the
  // default one, which is shown a day earlier.
  event.inserted = UnixSeconds("2025-03-04T15:00Z");
  EXPECT_EQ(event.GetDisplayDate(), IsoDay("2025-03-04"));
  EXPECT_EQ(event.GetAdjustmentDate(), IsoDay("2025-03-05"));
  event.code = Code::WEEKLY_ALLOWANCE;
  EXPECT_EQ(event.GetDisplayDate(), IsoDay("2025-03-05"));
}

TEST_F(Events, APaymentOutranksAChoreAsParent) {
  EXPECT_EQ(RecordFrom<AllowanceEvent>(R"({"parentallowanceeventpk": 12, "parentchoreeventpk": 40})")->ParentEventPk(),
            12);
  EXPECT_EQ(RecordFrom<AllowanceEvent>(R"({"parentchoreeventpk": 40})")->ParentEventPk(), 40);
  // A key of 0 means no parent, just like a missing one, and both are reported as -1.
  EXPECT_EQ(RecordFrom<AllowanceEvent>(R"({"parentchoreeventpk": 0})")->ParentEventPk(), -1);
}

TEST_F(Events, AChoreIsShownWithinItsSpan) {
  // Without a done date the day comes from today, which is unknown before SignIn.
  EXPECT_EQ(ChoreOfThirdToFifthMay(R"("donedate": "")")->EventDate(), std::nullopt);
  SignIn();
  // The done date, or today if it is empty or unreadable, is moved into 3 to 5 May: 7 May becomes
  // 5 May and 1 May becomes 3 May.
  const struct {
    QByteArray donedate;
    QString today, shown;
  } cases[] = {
      {"2025-05-07", "2025-05-04", "2025-05-05"}, {"2025-05-01", "2025-05-04", "2025-05-03"},
      {"nonsense", "2025-05-04", "2025-05-04"},   {"", "2025-05-01", "2025-05-03"},
      {"", "2025-06-01", "2025-05-05"},
  };
  for (const auto& c : cases) {
    SetNow(c.today + "T12:00Z");
    EXPECT_EQ(ChoreOfThirdToFifthMay(R"("donedate": ")" + c.donedate + '"')->GetDisplayDate(), IsoDay(c.shown));
  }
}

TEST_F(Events, AnOpenChoreKeepsItsFirstDayButItsCloneDoesNot) {
  SignIn();
  SetNow("2025-05-03T12:00Z");
  const ChoreEventPtr chore = ChoreOfThirdToFifthMay(R"("pk": 1)");
  // This first call fixes the day in the object, so the later clock change no longer moves it. The
  // clone starts without that day and works it out anew.
  EXPECT_EQ(chore->EventDate(), IsoDay("2025-05-03"));
  SetNow("2025-05-04T12:00Z");
  EXPECT_EQ(chore->EventDate(), IsoDay("2025-05-03"));
  EXPECT_EQ(chore->Clone()->GetDisplayDate(), IsoDay("2025-05-04"));
}

TEST_F(Events, OnlyApprovedRewardChoresPay) {
  // Chore type 1 pays nothing despite its value and approval, and so has no adjustment day either.
  const auto required = ChoreOfThirdToFifthMay(R"("choretype": 1, "value": "2.00", "approved": 1)");
  EXPECT_EQ(required->GetAdjustment(), 0);
  EXPECT_FALSE(required->HasPossibleAdjustment());
  EXPECT_EQ(required->GetAdjustmentDate(), std::nullopt);

  const auto reward = ChoreOfThirdToFifthMay(R"("choretype": 3, "value": "2.00", "donedate": "2025-05-04")");
  // Type 3 has its 2.00 as possible from the start, but it counts only after approval, and then on
  // the done date.
  EXPECT_EQ(reward->GetAdjustment(), 0);
  EXPECT_EQ(reward->GetPossibleAdjustment(), 2);
  reward->SetIsApproved(true);
  EXPECT_EQ(reward->GetAdjustment(), 2);
  EXPECT_EQ(reward->GetAdjustmentDate(), IsoDay("2025-05-04"));
}

TEST_F(Events, EqualityOverlooksWholeAmountsAndPhotos) {
  // The whole amount and approvetype may differ, and 5.0 equals 5.00; a different value or
  // description does not pass.
  const auto entry = RecordFrom<AllowanceEvent>(R"({"value": "5.0", "whole": "6", "approvetype": 2})");
  EXPECT_TRUE(entry->Equals(RecordFrom<AllowanceEvent>(R"({"value": "5.00"})").get()));
  EXPECT_FALSE(entry->Equals(RecordFrom<AllowanceEvent>(R"({"value": "5.01"})").get()));
  EXPECT_FALSE(entry->Equals(RecordFrom<AllowanceEvent>(R"({"value": "5", "desc": "x"})").get()));
  EXPECT_FALSE(entry->Equals(nullptr));

  const auto chore = ChoreOfThirdToFifthMay(R"("value": "5", "imageDone": "a")");
  EXPECT_TRUE(chore->Equals(ChoreOfThirdToFifthMay(R"("value": "5")").get()));
  EXPECT_FALSE(chore->Equals(ChoreOfThirdToFifthMay(R"("value": "5", "done": 1)").get()));
  // Both have a value of 5, but a chore and a ledger entry are different types and so unequal.
  EXPECT_FALSE(chore->Equals(entry.get()));
}

}  // namespace
}  // namespace kelvo
