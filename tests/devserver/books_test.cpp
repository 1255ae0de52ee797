/*
 * Replays the service's records and compares the result with the balances it reports.
 * ExpectBalancedBooks walks a child's archived history pages and then the live stretch, feeding
 * both to one Books, which sets the money moved against the day totals. DoSomething throws random
 * requests at the service or moves the clock, so that approvals, deletions, account changes and
 * archiving mix. The tests check the untouched sample first, then the books after rounds of random
 * steps.
 */
#include <random>

#include "client_fixture.h"
#include "family_fixture.h"

namespace kelvo {
namespace {

// Checks the service's sums with the app's own records, dates and arithmetic.
class ServiceBooks : public ClientTest {
 protected:
  void ExpectBalancedBooks() {
    SignIn();
    const auto everything =
        Run<EventsAndChoreAssignmentArrayResponse>(&AllowanceServer::GetAllEventsAndChoreAssignments);
    ASSERT_EQ(everything.data.allowances.size(), 3u);
    for (const EventsData& live : everything.data.allowances) {
      const Allowance& child = *live.allowance;
      Books books;
      // Pages must come oldest first, with the live part after them, because Books wants each day
      // total to follow directly on the account's last one.
      for (const auto& link : child.history) {
        const auto page = RecordFrom<HistoryData>(Get(link->url));
        ASSERT_FALSE(page->daytotals.empty());
        EXPECT_EQ(page->daytotals.front()->date, link->datestart);
        EXPECT_EQ(page->daytotals.back()->date, link->dateend);
        ASSERT_NO_FATAL_FAILURE(books.Add(*page));
      }
      ASSERT_NO_FATAL_FAILURE(books.Add(live));
      // Account 0 must have totals up to the family's current day, or the latest days would go
      // unchecked.
      EXPECT_GE(books.lastDay[0], FamilyToday());
      for (const auto& [account, balance] : books.balances) EXPECT_EQ(balance, child.GetAccountTotal(account));
    }
  }

  // Makes one request at random for the sample family. It may well be refused.
  void DoSomething() {
    const QJsonValue children = service.Do("/getallowances");
    const QJsonValue child = Pick(children);
    const auto ask = [&](const QString& path, devserver::Fields fields) {
      fields.emplace("allowancepk", Text(child["allowancepk"]));
      const QJsonObject answer = service.Ask(path, fields);
      accepted += answer["status"] == 0;
      return answer["data"];
    };
    const auto account = [&] { return Roll(2) ? "0" : Text(Pick(child["extraaccounts"])["pk"]); };
    const auto amount = [&] { return QString::asprintf("%d.%02d", Roll(12), Roll(100)); };
    // Asked anew on each use, since earlier steps may have changed or archived the entries.
    const auto live = [&](const char* list) {
      return service.Do("/allowancegetevents", {{"allowancepk", Text(child["allowancepk"])}})[list];
    };
    const auto entry = [&] { return Text(Pick(live("events"))["pk"]); };

    // Rolls 0 to 10 make requests; 11 falls to the default and moves the clock.
    switch (Roll(12)) {
      case 0: {
        const QString kind = QStringList{"spend", "reward", "deduct"}[Roll(3)];
        ask("/allowance" + kind, {{"accountpk", account()}, {kind, amount()}});
        break;
      }
      case 1: ask("/allowancetransfer", {{"frompk", account()}, {"topk", account()}, {"amount", amount()}}); break;
      case 2: ask("/allowanceapproveevent", {{"approvevalueevents", entry() + ':' + amount()}}); break;
      case 3:
        ask("/allowanceapproveevent", {{"unapproveevents", Text(Pick(Where(live("events"), "code", 1))["pk"])}});
        break;
      case 4: ask("/allowancedeleteevent", {{"eventpk", entry()}}); break;
      case 5: {
        const QJsonValue chore = Pick(Where(live("choreevents"), "choretype", 2 + Roll(2)));
        // Ticks in two rolls out of three, dated to the first or the last day of the instance.
        ask("/setchoreevent", {{"choreeventpk", Text(chore["pk"])},
                               {"done", Roll(3) ? "1" : "0"},
                               {"checkeddate", Text(chore[Roll(2) ? "date" : "enddate"])}});
        break;
      }
      case 6: {
        const QJsonValue chore = Pick(ask("/allowancegetchoreassignments", {})["choreassignments"]);
        ask("/setchoreevent",
            {{"choreassignmentpk", Text(chore["pk"])}, {"date", Text(chore["assigned"][0]["d"])}, {"done", "1"}});
        break;
      }
      case 7:
        ask("/allowanceapproveevent", {{Roll(3) ? "approvechoreevents" : "unapprovechoreevents",
                                        Text(Pick(Where(live("choreevents"), "choretype", 2))["pk"])}});
        break;
      case 8: {
        QJsonArray accounts = child["extraaccounts"].toArray();
        // Removes one of the first two accounts, but only if another remains.
        if (accounts.size() > 1) accounts.removeAt(Roll(2));
        accounts.push_back(QJsonObject{
            {"pk", 0}, {"name", "Jar"}, {"goal", amount()}, {"autodeposit", Text(Roll(80))}, {"stopatgoal", Roll(2)}});
        ask("/setallowanceparams", {{"total", amount()},
                                    {"daily", amount()},
                                    {"monthly", amount()},
                                    {"level", Text(-Roll(2))},
                                    {"extraaccounts", Document({{"accounts", accounts}})}});
        break;
      }
      case 9: {
        const QString zone = QStringList{"Australia/Sydney", "America/Los_Angeles", "Europe/Berlin"}[Roll(3)];
        ask("/setuserdetails", {{"timezone", zone},
                                {"allowanceperiod", Text(Roll(3))},
                                {"autoapprove", Text(Roll(4))},
                                {"autoapprovechores", Text(Roll(2))}});
        break;
      }
      case 10:
        // Clears the way for the archive.
        ask("/allowanceapproveevent", {{"ignoreevents", Column(live("events"), "pk").join(',')},
                                       {"ignorechoreevents", Column(live("choreevents"), "pk").join(',')}});
        break;
      // Up to eight days less a second, so the clock may stay within the day or jump over several.
      default: device.Time().SetUtcNow(device.Time().UtcNow().addSecs(Roll(qint64{8} * 24 * 3600)));
    }
  }

  int accepted = 0;

 private:
  // One child's history, replayed from the first day.
  struct Books {
    // Takes a history page or the live data alike, as both have events, choreevents and daytotals.
    // Movements are first summed by account and day. Then each day total must start at the running
    // balance and end at that balance plus the day's sum: with 5.00 so far and -2.00 moved, it
    // must go from 5.00 to 3.00.
    void Add(const auto& stretch) {
      std::map<std::pair<int, TQDate>, Decimal> moved;
      const auto move = [&](int account, const BaseEvent& event) {
        // An entry that moves nothing is passed over before its date is dereferenced.
        if (event.GetAdjustment() != 0) moved[{account, *event.GetAdjustmentDate()}] += event.GetAdjustment();
      };
      for (const auto& event : stretch.events) move(event->accountpk, *event);
      for (const auto& chore : stretch.choreevents) move(0, *chore);
      for (const auto& total : stretch.daytotals) {
        const int account = total->accountpk;
        // No gaps and no repeats, across page borders too, since lastDay outlives a single call.
        // An account's first total may fall on any day.
        ASSERT_TRUE(!lastDay.contains(account) || lastDay[account].AddDays(1) == total->Date())
            << total->date.toStdString();
        lastDay[account] = total->Date();
        ASSERT_EQ(total->startDV, balances[account]) << total->date.toStdString();
        // extract takes the sum out of the map, so whatever is left at the end had no day total to
        // go with it.
        if (const auto node = moved.extract({account, total->Date()})) balances[account] += node.mapped();
        ASSERT_EQ(total->totalDV, balances[account]) << total->date.toStdString();
      }
      ASSERT_TRUE(moved.empty()) << "Money moved on a day without a total";
    }

    std::map<int, Decimal> balances;
    std::map<int, TQDate> lastDay;
  };

  // Gives 0 to sides - 1. sides must not be 0, which is why Pick looks at the list first.
  int Roll(qsizetype sides) { return static_cast<int>(m_dice() % sides); }
  QJsonValue Pick(const QJsonValue& list) {
    return list.toArray().isEmpty() ? QJsonValue() : list[Roll(list.toArray().size())];
  }

  // The fixed seed gives the same rolls on each run, so a failure can be repeated.
  std::mt19937 m_dice{2025};
};

TEST_F(ServiceBooks, TheSampleAddsUpAndHasSomethingForEveryScreen) {
  ExpectBalancedBooks();
  for (const AllowancePtr& child : app.profile->allowances) {
    EXPECT_GE(child->history.size(), 3u);
    EXPECT_GT(child->unapproved, 0);
    EXPECT_TRUE(child->nextchore);
    EXPECT_THAT(child->extraaccounts.at(0)->GetProgressPercent(), testing::AllOf(testing::Gt(20), testing::Lt(90)));
  }
}

TEST_F(ServiceBooks, BalancesEqualTheLedgerAndTheDayTotalsWhateverHappens) {
  // Kept so that the last check can tell that the steps really led to new archive pages.
  const qsizetype pages = service.Child("Maya")["history"].toArray().size();
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    for (int step = 0; step < 90; ++step) DoSomething();
    ASSERT_NO_FATAL_FAILURE(ExpectBalancedBooks());
  }
  // Guards against a run of 270 steps in which hardly a request gets through. It counts answers,
  // not steps: moving the clock adds none, and ticking an assignment can add two.
  EXPECT_GT(accepted, 180);
  EXPECT_GT(service.Child("Maya")["history"].toArray().size(), pages);
}

}  // namespace
}  // namespace kelvo
