/*
 * Adds future payments up into a balance per account and day, kept in m_mapFutureDays.
 * EnsureFutureDayData drives the work: for each new day it gets that day's payment split by
 * account, then appends one column per account. The split reads the previous day's closing balance
 * back from the same map to test savings goals, so days have to be filled in rising order.
 */
#include "screens/ledger/allowance_projection.h"

#include <algorithm>

#include "model/allowance.h"

namespace kelvo {
namespace {

// Days of the month as the family stores them: the day minus one.
constexpr int kLastMonthDay = 30;

}  // namespace

AllowanceProjection::AllowanceProjection(const Allowance& child, const UserProfile& profile, const TQDate& today,
                                         std::vector<Account> accounts)
    : m_level(child.level),
      m_daily(child.dailyDV),
      m_weekly(child.weeklyDV),
      m_monthly(child.monthlyDV),
      m_period(profile.allowanceperiod),
      m_weekday(profile.allowanceoffset),
      m_monthDays(profile.allowanceoffsets),
      m_today(today),
      m_accounts(std::move(accounts)) {
  for (const ExtraAccountPtr& account : child.extraaccounts) {
    if (!account) continue;
    // Order matters here: deposits earlier in this list take their share first when the
    // percentages add up to more than 100.
    m_deposits.push_back(
        {account->pk, account->totalDV, account->goalDV, account->autodepositDV, account->stopatgoal == 1});
  }
}

bool AllowanceProjection::IsPayday(const TQDate& date) const {
  switch (m_period) {
    case AllowanceRepeatTypes::Daily: return true;
    case AllowanceRepeatTypes::Weekly: return date.WireWeekday() == m_weekday;
    // Stored days count from 0, so the 1st is 0 and the 31st is 30; a day listed twice still pays
    // once.
    case AllowanceRepeatTypes::Monthly: return std::ranges::count(m_monthDays, date.Day() - 1) > 0;
    default: return false;
  }
}

int AllowanceProjection::FutureIndexNoPunish() {
  if (m_future_index_nopunish >= 0) return m_future_index_nopunish;
  // Set before the search, so that nothing withheld, no possible payday and a search without a
  // result all give 0; -1 means not worked out yet.
  m_future_index_nopunish = 0;
  // The service keeps -n while the next n payments are withheld, and counts one up on each payday.
  const int withheld = std::max(-m_level, 0);
  const bool anyPayday = m_period == AllowanceRepeatTypes::Daily ||
                         (m_period == AllowanceRepeatTypes::Weekly && m_weekday >= 0 && m_weekday <= 6) ||
                         (m_period == AllowanceRepeatTypes::Monthly &&
                          std::ranges::any_of(m_monthDays, [](int d) { return d >= 0 && d <= kLastMonthDay; }));
  if (withheld == 0 || !anyPayday) return m_future_index_nopunish;
  // A month day past the 28th is missing from some months, but every such day comes at least once a year.
  const int limit = (withheld + 1) * 366;
  int paydays = 0;
  for (int day = 0; day < limit; ++day) {
    // With m_level at -2 and weekly paydays on days 3, 10 and 17, the first two count as withheld
    // and the third gives 17.
    if (IsPayday(m_today + (day + 1)) && ++paydays > withheld) {
      m_future_index_nopunish = day;
      break;
    }
  }
  return m_future_index_nopunish;
}

Decimal AllowanceProjection::GetFutureDayAllowance(int day) {
  if (day < FutureIndexNoPunish()) return 0;
  const TQDate date = m_today + (day + 1);
  switch (m_period) {
    case AllowanceRepeatTypes::Daily: return m_daily;
    case AllowanceRepeatTypes::Weekly: return IsPayday(date) ? m_weekly : Decimal(0);
    case AllowanceRepeatTypes::Monthly: return IsPayday(date) ? m_monthly : Decimal(0);
    default: return 0;
  }
}

std::map<int, Decimal> AllowanceProjection::GetFutureAllowanceForAccounts(int day) {
  const Decimal amount = GetFutureDayAllowance(day);
  std::map<int, Decimal> split;
  if (amount.IsZero()) return split;
  split[Allowance::ALL_ACCOUNTS_PK] = amount;
  Decimal rest = amount;
  for (const Deposit& account : m_deposits) {
    if (rest <= 0 || account.percent.IsZero()) continue;
    Decimal before = account.total;
    // Day 0 starts from the balance held now; a later day starts from the close of the day before,
    // if the account is projected that far.
    if (day >= 1) {
      const auto days = m_mapFutureDays.find(account.pk);
      if (days != m_mapFutureDays.end() && static_cast<int>(days->second.size()) >= day)
        before = days->second[day - 1].v2;
    }
    // Each share is of the whole payment, in cents with halves to the even cent, as the service books it.
    Decimal share = (amount * account.percent / 100).Round(2, Decimal::Rounding::HalfEven);
    // Two deposits of 60% on a payment of 10 get 6 and then 4, as the second is held to what is
    // left.
    share = std::min(share, rest);
    // With a goal of 50 and 48 already there, a share of 3 is cut to 2; the 1 cut off stays in
    // rest for later deposits or the savings account.
    if (account.goal > 0 && account.stopAtGoal)
      share = before >= account.goal ? Decimal(0) : std::min(share, account.goal - before);
    rest -= share;
    if (share > 0) split[account.pk] = share;
  }
  if (rest > 0) split[Allowance::SAVINGS_ACCOUNT_PK] = rest;
  return split;
}

void AllowanceProjection::EnsureFutureDayData(int count) {
  const int first = DayCount();
  if (first >= count) return;
  std::vector<Decimal> running;
  for (const Account& account : m_accounts) {
    std::vector<GraphColumnData>& days = m_mapFutureDays[account.key];
    // A longer projection goes on from the last closing balance, so days already stored are kept
    // as they are.
    running.push_back(days.empty() ? account.total : days.back().v2);
  }
  for (int day = first; day < count; ++day) {
    const std::map<int, Decimal> split = GetFutureAllowanceForAccounts(day);
    for (size_t i = 0; i < m_accounts.size(); ++i) {
      const auto paid = split.find(m_accounts[i].key);
      const Decimal next = running[i] + (paid == split.end() ? Decimal(0) : paid->second);
      m_mapFutureDays[m_accounts[i].key].push_back({day, running[i], next, false, true});
      running[i] = next;
    }
  }
}

const std::vector<GraphColumnData>& AllowanceProjection::Days(int key) const {
  static const std::vector<GraphColumnData> kNone;
  const auto days = m_mapFutureDays.find(key);
  return days == m_mapFutureDays.end() ? kNone : days->second;
}

// EnsureFutureDayData gives every account the same days, so the first account's length stands for
// them all.
int AllowanceProjection::DayCount() const {
  return m_accounts.empty() ? 0 : static_cast<int>(Days(m_accounts.front().key).size());
}

}  // namespace kelvo
