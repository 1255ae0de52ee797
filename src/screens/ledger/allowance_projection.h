#pragma once

#include <map>
#include <vector>

#include "model/decimal.h"
#include "model/tq_date.h"
#include "model/user_profile.h"
#include "screens/ledger/graph_column.h"

namespace kelvo {

class Allowance;

// The allowance still to come for each of a child's accounts, one day at a time from tomorrow: each payday's payment,
// the shares that automatic deposits send to the extra accounts, and what is left for the main account. Withheld
// payments are left out. It reads only the child's record and the family's pay days; nothing goes to the service.
class AllowanceProjection {
 public:
  // An account of the graph's picker and its balance now.
  struct Account {
    int key = 0;
    Decimal total;
  };

  AllowanceProjection() = default;
  AllowanceProjection(const Allowance& child, const UserProfile& profile, const TQDate& today,
                      std::vector<Account> accounts);

  // Whether the family pays on `date`.
  bool IsPayday(const TQDate& date) const;
  // The first projected day that pays; the days before it have their payments withheld.
  int FutureIndexNoPunish();
  // What is paid on projected day `day` (0 is tomorrow).
  Decimal GetFutureDayAllowance(int day);
  // What reaches each account on that day, by account key; -1 is all accounts together. Accounts that get nothing
  // have no entry.
  std::map<int, Decimal> GetFutureAllowanceForAccounts(int day);
  // Projects every account up to `count` days.
  void EnsureFutureDayData(int count);
  // The projected days of account `key`, numbered from 0; empty for a key without a projection.
  const std::vector<GraphColumnData>& Days(int key) const;
  int DayCount() const;

 private:
  struct Deposit {
    int pk = 0;
    Decimal total;
    Decimal goal;
    Decimal percent;
    bool stopAtGoal = false;
  };

  int m_level = 0;
  Decimal m_daily;
  Decimal m_weekly;
  Decimal m_monthly;
  std::vector<Deposit> m_deposits;
  AllowanceRepeatTypes m_period = AllowanceRepeatTypes::Invalid;
  int m_weekday = 0;
  std::vector<int> m_monthDays;
  TQDate m_today;
  std::vector<Account> m_accounts;

  int m_future_index_nopunish = -1;
  // In the order of the accounts.
  std::map<int, std::vector<GraphColumnData>> m_mapFutureDays;
};

}  // namespace kelvo
