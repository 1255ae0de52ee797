/*
 * Checks the data side of the ledger without opening a screen: how a LedgerBook turns events,
 * chores and day totals into rows with running balances, how edited approval rows become one
 * request, and how the share of a partial payment is worked out. Small builders make the model
 * records from JSON, so a case states just the members that matter to it. Events carry no balance;
 * the book counts it from the day totals, so the totals and events of a case have to agree. Tests
 * of the book fill it with InsertData before they read its rows.
 */
#include <gmock/gmock.h>

#include "screens/ledger/approve_info.h"
#include "screens/ledger/ledger_book.h"
#include "screens/ledger/partial_approval.h"
#include "support/model_values.h"
#include "support/test_device.h"

namespace kelvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Noon, in UTC, of a day of March 2025.
qint64 Noon(int day, int second = 0) {
  return UnixSeconds(QString("2025-03-%1T12:00:00Z").arg(day, 2, 10, QChar('0'))) + second;
}

// The further members in more come without a leading comma, which is added here. A payment made
// without "approved" counts as still waiting.
AllowanceEventPtr Entry(int pk, int code, const char* value, qint64 inserted, QByteArray more = {}) {
  return RecordFrom<AllowanceEvent>(QString(R"({"pk":%1,"code":%2,"value":"%3","inserted":%4%5})")
                                        .arg(pk)
                                        .arg(code)
                                        .arg(value)
                                        .arg(inserted)
                                        .arg(more.isEmpty() ? QString() : "," + QString(more))
                                        .toUtf8());
}

// The one date is start and end, and also the day it was done, which stays empty while done is 0.
// The key goes into the name too, so chore 20 is called "Chore 20".
ChoreEventPtr Chore(int pk, int type, const char* value, int day, int done, QByteArray more = {}) {
  const QString date = QString("2025-03-%1").arg(day, 2, 10, QChar('0'));
  return RecordFrom<ChoreEvent>(QString(R"({"pk":%1,"choretype":%2,"value":"%3","date":"%4","enddate":"%4",)"
                                        R"("done":%5,"donedate":"%6","chorename":"Chore %1"%7})")
                                    .arg(pk)
                                    .arg(type)
                                    .arg(value)
                                    .arg(date)
                                    .arg(done)
                                    .arg(done ? date : QString())
                                    .arg(more.isEmpty() ? QString() : "," + QString(more))
                                    .toUtf8());
}

AllowanceDayTotalPtr Total(int account, int day, const char* start, const char* end) {
  return RecordFrom<AllowanceDayTotal>(QString(R"({"accountpk":%1,"date":"2025-03-%2","start":"%3","total":"%4"})")
                                           .arg(account)
                                           .arg(day, 2, 10, QChar('0'))
                                           .arg(start, end)
                                           .toUtf8());
}

// Each row as key, effect and balance after it.
QStringList Rows(const std::vector<LedgerInfoPtr>& rows) {
  QStringList shown;
  for (const LedgerInfoPtr& row : rows) {
    if (row->IsDataLoader()) {
      shown << QString("page %1").arg(row->HistoryIndex());
      continue;
    }
    shown << QString("%1 %2 %3").arg(row->EventPK()).arg(row->AdjustmentDV().ToFixed(2), row->BalanceDV().ToFixed(2));
  }
  return shown;
}

// The main account has key 0 and isn't among the extra accounts; Bike has key 4. The device is
// declared first, so it is there before the child and the book are made and outlives them.
struct Ledger : testing::Test {
  Ledger() {
    auto bike = std::make_shared<ExtraAccount>();
    bike->pk = 4;
    bike->name = "Bike";
    child.extraaccounts = {bike};
  }
  TestDevice device;
  Allowance child;
  LedgerBook book;
  // With the switches off and no keywords nothing is hidden, so ApplyFilter gives the entries and
  // the loader row.
  LedgerFilter everything{false, false, false, false, {}};
};

// A payment of 10.00 sends 4.00 and 1.00 to a goal. The chore 50 has the payment's key too, and must not be taken for
// its parent.
TEST_F(Ledger, TransfersStandAfterTheirPaymentNewestFirstWithRunningBalances) {
  // Read the expected rows from the bottom up, starting at the day's 20.00: the chore makes 22.00,
  // its transfer leaves 20.00, the payment makes 30.00, and its two transfers leave 29.00 and then
  // 25.00, which is the day's end.
  const std::vector<AllowanceEventPtr> events = {
      Entry(50, 1, "10.00", Noon(7), R"("approved":1,"whole":"10.00")"),
      Entry(51, 12, "-4.00", Noon(7, 1), R"("parentallowanceeventpk":50,"otheraccountpk":4)"),
      Entry(52, 12, "-1.00", Noon(7, 2), R"("parentallowanceeventpk":50,"otheraccountpk":4)"),
      Entry(53, 12, "-2.00", Noon(7, 3), R"("parentchoreeventpk":50,"otheraccountpk":4)"),
  };
  const std::vector<ChoreEventPtr> chores = {Chore(50, 2, "2.00", 7, 1, R"("approved":1)")};
  book.InsertData(true, child, 0, {Total(0, 7, "20.00", "25.00")}, events, chores);
  // The chore's own transfer follows the chore, not the payment that shares its key.
  EXPECT_THAT(Rows(book.All()),
              ElementsAre("51 -4.00 25.00", "52 -1.00 29.00", "50 10.00 30.00", "53 -2.00 20.00", "50 2.00 22.00"));
  EXPECT_EQ(book.All()[0]->parentAllowanceEvent->pk, 50);
  EXPECT_EQ(book.All()[0]->GetDisplayTextLines().value(1), "To Bike");
  EXPECT_TRUE(book.All()[3]->parentChoreEvent && !book.All()[3]->parentAllowanceEvent);
}

TEST_F(Ledger, AllAccountsSumTheDaysAndLeaveTransfersOutAnAccountWithoutTotalsHasNoRows) {
  // Entries 2 and 3 are the two sides of one transfer to Bike. Over all accounts they cancel out,
  // so neither gets a row.
  const std::vector<AllowanceEventPtr> events = {
      Entry(1, 6, "-3.00", Noon(5), R"("accountpk":0)"),
      Entry(2, 13, "-2.00", Noon(6), R"("accountpk":0,"otheraccountpk":4)"),
      Entry(3, 13, "2.00", Noon(6, 1), R"("accountpk":4,"otheraccountpk":0)"),
      Entry(4, 7, "1.00", Noon(9), R"("accountpk":0)"),
  };
  // Together the accounts start the 5th at 10.00 + 5.00 and end it at 7.00 + 5.00, the 12.00 after
  // the spending. The later reward of 1.00 makes 13.00.
  const std::vector<AllowanceDayTotalPtr> totals = {Total(0, 5, "10.00", "7.00"), Total(4, 5, "5.00", "5.00")};
  book.InsertData(true, child, -1, totals, events, {});
  // The reward of the 9th has no total of its own and goes on from the 5th's end.
  EXPECT_THAT(Rows(book.All()), ElementsAre("4 1.00 13.00", "1 -3.00 12.00"));
  // Entry 3 belongs to Bike, but without a day total for account 4 there is no balance to count
  // from.
  book.InsertData(true, child, 4, {Total(0, 5, "10.00", "7.00")}, events, {});
  EXPECT_THAT(Rows(book.All()), IsEmpty());
}

TEST_F(Ledger, RequiredChoresJoinTheFirstLaterPaymentApprovedOrNot) {
  const std::vector<AllowanceEventPtr> events = {
      Entry(10, 1, "8.00", Noon(7), R"("approved":1,"whole":"8.00")"),
      Entry(11, 1, "0", Noon(14), R"("whole":"8.00")"),
  };
  // Chore 20 falls to the payment of the 7th, 21 and 22 to that of the 14th. Chore 23, of the 14th
  // itself, has no later payment to join.
  const std::vector<ChoreEventPtr> chores = {Chore(20, 1, "3", 6, 1), Chore(21, 1, "3", 7, 1), Chore(22, 1, "3", 13, 1),
                                             Chore(23, 1, "3", 14, 1)};
  book.InsertData(true, child, 0, {Total(0, 7, "0", "8.00")}, events, chores);
  // Required chores get no rows of their own, and the unapproved payment adds 0.00, so the balance
  // stays at 8.00.
  ASSERT_THAT(Rows(book.All()), ElementsAre("11 0.00 8.00", "10 8.00 8.00"));
  const auto keys = [](const LedgerInfo& row) {
    std::vector<int> pks;
    for (const ChoreEventPtr& chore : row.choreEvents) pks.push_back(chore->pk);
    return pks;
  };
  // A chore of the payment's own day counts for the next one. The payment not yet approved gets its chores, so that
  // approving it from here suggests what they earned.
  EXPECT_THAT(keys(*book.All()[0]), ElementsAre(21, 22));
  EXPECT_THAT(keys(*book.All()[1]), ElementsAre(20));
}

TEST_F(Ledger, APaymentShowsItsShareOfTheWholeHalvesToEven) {
  struct Case {
    const char* value;
    const char* whole;
    QString line;
  } cases[] = {{"7.50", "10.00", "75% of $10.00"},
               {"1.25", "10.00", "12% of $10.00"},
               {"1.35", "10.00", "14% of $10.00"},
               {"12.00", "10.00", "100% of $10.00"},
               {"5.00", "0", ""},
               {"5.00", "-1.00", ""}};
  // 12.5 percent goes down to 12 and 13.5 up to 14, each to its even neighbour. A value above the
  // whole is held at 100 percent, and a whole of zero or less has no share, so the line is empty.
  for (const Case& c : cases) {
    const LedgerInfo row(Entry(1, 1, c.value, Noon(7), QByteArray(R"("approved":1,"whole":")") + c.whole + "\""), 0,
                         true);
    EXPECT_EQ(row.GetAllowanceEventLine2(*row.AsAllowanceEvent()), c.line) << c.value << " of " << c.whole;
  }
  const LedgerInfo unapproved(Entry(1, 1, "0", Noon(7), R"("whole":"10.00")"), 0, true);
  EXPECT_THAT(unapproved.GetDisplayTextLines(), ElementsAre("Weekly allowance"));
  const LedgerInfo odd(Entry(1, 42, "1.00", Noon(7)), 0, true);
  EXPECT_EQ(odd.GetDisplayTextLines().value(0), "42");
  EXPECT_FALSE(odd.GetMenuOptions().show());
}

TEST_F(Ledger, KeywordsMatchAnyOrAllInAnyCase) {
  const LedgerInfo row(Entry(1, 6, "-4.25", Noon(7), R"("desc":"Smoothie","accountpk":0)"), 12, true);
  EXPECT_TRUE(row.HasKeywords({}, true));
  EXPECT_TRUE(row.HasKeywords({"SMOOTH", "pizza"}, false));
  EXPECT_FALSE(row.HasKeywords({"SMOOTH", "pizza"}, true));
  // Each keyword may hit another part of the row: here the description, the amount without its
  // sign, and the year.
  EXPECT_TRUE(row.HasKeywords({"smoothie", "4.25", "2025"}, true));
  // Empty pieces between commas have to go, because an empty keyword would be found in whatever
  // text it is compared with.
  EXPECT_THAT(SplitKeywords(" ,, , "), IsEmpty());
  EXPECT_THAT(SplitKeywords("bike,  paint"), ElementsAre("bike", "paint"));
}

TEST_F(Ledger, AFailedPageIsAskedForAgainOnlyAfterAScroll) {
  child.history = {std::make_shared<AllowanceHistory>(), std::make_shared<AllowanceHistory>()};
  book.InsertData(true, child, 0, {Total(0, 7, "1.00", "2.00")}, {Entry(1, 7, "1.00", Noon(7))}, {});
  int asked = 0;
  const LedgerInfo::RowCallback load = [&asked](const LedgerInfo&) { ++asked; };
  LedgerInfoPtr loader = book.ApplyFilter(everything, 2, {}, load).rows.back();
  ASSERT_TRUE(loader->CanRequestPage());
  loader->SetDataWasRequested(true);
  loader->loadHistory();

  book.PageFailed(0);
  loader = book.ApplyFilter(everything, 2, {}, load).rows.back();
  EXPECT_EQ(loader->HistoryIndex(), 0);
  EXPECT_FALSE(loader->CanRequestPage()) << "in sight, it would ask again at once, and again, without end";
  // This loader row was handed out before the scroll, so the scroll has to reach rows that already
  // exist, not just those built afterwards.
  book.Scrolled();
  EXPECT_TRUE(loader->CanRequestPage());

  HistoryData page(HistoryData::State::VALID);
  page.daytotals = {Total(0, 1, "0", "1.00")};
  page.events = {Entry(9, 7, "1.00", Noon(1))};
  // Pages go in by order, since each continues below the one before. With page 0 in, the loader
  // row moves on to page 1.
  EXPECT_FALSE(book.InsertPage(1, page, child, 0)) << "only the next page is taken";
  EXPECT_TRUE(book.InsertPage(0, page, child, 0));
  EXPECT_THAT(Rows(book.ApplyFilter(everything, 2, {}, load).rows),
              ElementsAre("1 1.00 2.00", "9 1.00 1.00", "page 1"));
  EXPECT_EQ(asked, 1);
}

TEST(ApproveRows, AreSortedByDayWithADailyPaymentAboveTheChoresAndOthersBelow) {
  TestDevice device;
  Allowance child;
  // A daily payment inserted on the 8th is for the 7th.
  child.Events = {Entry(1, 0, "0", Noon(8), R"("whole":"1.00")"), Entry(2, 1, "0", Noon(7), R"("whole":"8.00")"),
                  Entry(3, 6, "-2.00", Noon(7))};
  // Chore 31 of the 6th joins the payment of the 7th, and 32 of the 7th the daily one inserted on
  // the 8th. Chore 30 has a row of its own and lists itself there. The spending and the chore of
  // type 3 get no row.
  child.ChoreEvents = {Chore(30, 2, "1.50", 7, 1), Chore(31, 1, "4", 6, 1), Chore(32, 1, "4", 7, 1),
                       Chore(33, 3, "0", 7, 1)};
  QStringList order;
  for (const ApproveInfoPtr& row : BuildApproveInfos(child, 1)) {
    QStringList chores;
    for (const ChoreEventPtr& chore : row->choreEvents) chores << QString::number(chore->pk);
    order << QString("%1[%2]").arg(row->EventPK()).arg(chores.join(','));
  }
  // The chore shown on a payment's own day joins the next payment.
  EXPECT_THAT(order, ElementsAre("1[32]", "30[30]", "2[31]"));
}

TEST(ApproveRows, ApplySendsEveryChangedRowAndTheTotalCountsHiddenRowsToo) {
  TestDevice device;
  Allowance child;
  child.Events = {Entry(1, 1, "7.50", Noon(7), R"("approved":1,"whole":"10.00")"),
                  Entry(2, 1, "0", Noon(14), R"("whole":"10.00")"), Entry(3, 1, "0", Noon(21), R"("whole":"10.00")")};
  child.ChoreEvents = {Chore(30, 2, "1.50", 7, 1)};
  std::vector<ApproveInfoPtr> rows = BuildApproveInfos(child, 1);
  const auto row = [&rows](int pk) {
    return *std::ranges::find_if(rows, [pk](const ApproveInfoPtr& r) { return r->EventPK() == pk; });
  };
  row(1)->SetIsApproved(false);
  row(2)->SetValueDV(Amount("10.00"));
  row(2)->SetIsApproved(true);
  row(3)->SetIsApproved(true);
  row(3)->SetIsIgnored(true);
  row(30)->SetIsApproved(true);
  // Taking back 7.50 and adding 10.00 and 1.50 makes 4.00. Row 3 adds nothing: being ignored
  // outweighs its approval.
  const ApprovalChanges changes = ChangesOf(rows);
  EXPECT_TRUE(changes.any);
  EXPECT_EQ(changes.total, Amount("4.00"));
  // Each kind of change has its own list of keys. The approved payment is sent with its value, as
  // key:amount, the chore by its key alone, and row 3 is listed just as ignored.
  const EventsApprovalDetails details = ApprovalDetailsFor(rows);
  EXPECT_EQ(details.Data().Value("approvevalueevents"), "2:10.00");
  EXPECT_EQ(details.Data().Value("unapproveevents"), "1");
  EXPECT_EQ(details.Data().Value("ignoreevents"), "3");
  EXPECT_EQ(details.Data().Value("approvechoreevents"), "30");
  EXPECT_EQ(details.Data().Value("unignoreevents"), "");
  // A building of the same child gives rows that the list won't take for the old ones.
  EXPECT_FALSE(*BuildApproveInfos(child, 2).front() == *BuildApproveInfos(child, 1).front());
  EXPECT_TRUE(*BuildApproveInfos(child, 2).front() == *BuildApproveInfos(child, 2).front());
}

TEST(PartialShare, OpensAtTheExactApprovalAndSuggestsWhatTheChoresEarned) {
  TestDevice device;
  // 3.33 of 10.00 is a share of 0.333, rounded to 0.33, which gives back no more than 3.30. So the
  // starting amount has to come from the approval and not from the share.
  const PartialApproval earlier(Amount("3.33"), Amount("10.00"), 0, 0, true);
  EXPECT_EQ(earlier.StartShare(), Amount("0.33"));
  EXPECT_EQ(earlier.StartAmount(), Amount("3.33")) << "an untouched OK must not round it to 3.30";
  EXPECT_EQ(earlier.AmountForShare(earlier.StartShare()), Amount("3.30"));

  // Here 0.5 counts as 1 point and 25 as 10, so 1 + 10 = 11 points are done out of 1 + 4 + 10 =
  // 15.
  const ChoreShare share = ShareOfChores({Chore(1, 1, "0.5", 1, 1), Chore(2, 1, "4", 1, 0), Chore(3, 1, "25", 1, 1)});
  EXPECT_EQ(share.donePoints, 11);
  EXPECT_EQ(share.totalPoints, 15);
  // Without an earlier approval the start comes from the chores: 11 / 15 is 0.7333, suggested as
  // 73.33 percent and opened at 0.73.
  const PartialApproval fresh(0, Amount("100.00"), share.donePoints, share.totalPoints, false);
  EXPECT_EQ(PartialApproval::Cents(fresh.Suggestion() * 100), Amount("73.33"));
  EXPECT_EQ(fresh.StartShare(), Amount("0.73"));

  // A whole of zero can't be divided by, so the share is 0 and an amount of 12 is held down to 0.
  const PartialApproval nothing(Amount("5.00"), 0, 0, 0, true);
  EXPECT_EQ(nothing.StartShare(), 0);
  EXPECT_EQ(nothing.HeldAmount(Amount("12")), 0);
  EXPECT_EQ(nothing.ShareOfAmount(Amount("12")), 0);
  const PartialApproval ten(0, Amount("10.00"), 0, 0, false);
  EXPECT_EQ(ten.HeldAmount(Amount("12")), Amount("10.00"));
  EXPECT_EQ(ten.HeldAmount(Amount("-3")), 0);
  EXPECT_EQ(PartialApproval::HeldPercent(Amount("140")), 100);
}

}  // namespace
}  // namespace kelvo
