/*
 * Fills a child's record from the service's JSON, copies and compares records, answers questions
 * about accounts and serves archive pages. Balances arrive as text and are worked with as
 * decimals, so Read ends by converting them and OnBeforeSerialize turns them back. When a fresh
 * record replaces an old one, CopyNonProfileData carries the loaded chores, events and archive
 * cache over. `history` is stored oldest first, while callers count its pages from the newest.
 */
#include "model/allowance.h"

#include <algorithm>
#include <tuple>

#include "model/collections.h"
#include "model/json_reader.h"
#include "model/model_delegate.h"
#include "model/profile_locale.h"
#include "platform/text_table.h"

namespace kelvo {
namespace {

// The tie holds references, so nothing is copied. `history` and the balance texts take no part;
// chore assignments and extra accounts are left to Equals, which looks inside them.
auto ComparedFields(const Allowance& r) {
  return std::tie(r.updated, r.name, r.pin, r.level, r.image, r.order, r.unapproved, r.avatar, r.allowancepk,
                  r.chorestoday, r.requiredtoday, r.totalDV, r.dailyDV, r.weeklyDV, r.monthlyDV, r.inserted,
                  r.chorecount, r.nextchore, r.lastchore, r.IsEventsLoad, r.IsAssignmentsLoad, r.Events, r.ChoreEvents,
                  r.DayTotals);
}

template <typename Records>
bool HoldEqualRecords(const Records& a, const Records& b) {
  // Lists of different length are unequal. The left record is dereferenced, so the lists must hold
  // no null.
  return std::ranges::equal(a, b, [](const auto& left, const auto& right) { return left->Equals(right.get()); });
}

}  // namespace

// The archive cache is not named here, so its default initializer gives the copy a new one of its
// own.
Allowance::Allowance(const Allowance& allowance) : AllowanceFields(allowance) { CopyLoadedRecords(allowance); }

void Allowance::Read(JsonReader& reader) {
  reader.Read("updated", updated);
  reader.Read("name", name);
  reader.Read("pin", pin);
  reader.Read("level", level);
  reader.Read("image", image);
  reader.Read("order", order);
  reader.Read("unapproved", unapproved);
  reader.Read("avatar", avatar);
  reader.Read("allowancepk", allowancepk);
  reader.Read("chorestoday", chorestoday);
  reader.Read("requiredtoday", requiredtoday);
  reader.Read("total", total);
  reader.Read("daily", daily);
  reader.Read("weekly", weekly);
  reader.Read("monthly", monthly);
  reader.Read("inserted", inserted);
  reader.Read("chorecount", chorecount);
  reader.ReadIfKeyed("nextchore", nextchore, "pk");
  reader.ReadIfKeyed("lastchore", lastchore, "pk");
  reader.Read("history", history);
  reader.Read("extraaccounts", extraaccounts);
  // Has to come last, as it parses the four balance texts read above.
  OnAfterDeserialize();
}

void Allowance::OnBeforeSerialize() {
  total = ProfileLocale::AsCurrencyNoSymbolUSLocale(totalDV);
  daily = ProfileLocale::AsCurrencyNoSymbolUSLocale(dailyDV);
  weekly = ProfileLocale::AsCurrencyNoSymbolUSLocale(weeklyDV);
  monthly = ProfileLocale::AsCurrencyNoSymbolUSLocale(monthlyDV);
}

void Allowance::OnAfterDeserialize() {
  ProfileLocale::TryParseUSLocaleDecimal(total, totalDV);
  ProfileLocale::TryParseUSLocaleDecimal(daily, dailyDV);
  ProfileLocale::TryParseUSLocaleDecimal(weekly, weeklyDV);
  ProfileLocale::TryParseUSLocaleDecimal(monthly, monthlyDV);
}

void Allowance::CopyNonProfileData(const Allowance& allowance) {
  if (updated != allowance.updated) return;
  CopyLoadedRecords(allowance);
  // Shared, so that a page which is still on its way reaches this record too.
  m_mapHistoryData = allowance.m_mapHistoryData;
}

// Each record is copied, so a change to one in this child leaves the other child's alone. The
// flags go along with the lists.
void Allowance::CopyLoadedRecords(const Allowance& allowance) {
  IsEventsLoad = allowance.IsEventsLoad;
  IsAssignmentsLoad = allowance.IsAssignmentsLoad;
  ChoreAssignments = CopiesOf(allowance.ChoreAssignments);
  Events = CopiesOf(allowance.Events);
  ChoreEvents = CopiesOf(allowance.ChoreEvents);
  DayTotals = CopiesOf(allowance.DayTotals);
}

// Copying a child gives its events and day totals new objects, so a copy that holds any of them is
// unequal to its source.
bool Allowance::Equals(const Allowance* other) const {
  return other && ComparedFields(*this) == ComparedFields(*other) &&
         HoldEqualRecords(ChoreAssignments, other->ChoreAssignments) &&
         HoldEqualRecords(extraaccounts, other->extraaccounts);
}

bool Allowance::HasRequiredChoresTodo(const QString& isodate) const {
  // `requiredtoday` covers today alone, so any other date gives false.
  return requiredtoday > 0 && CurrentProfile() && TQDate::FromIsoDateString(isodate) == FamilyToday();
}

ExtraAccountPtr Allowance::GetExtraAccount(int accountpk) const {
  const auto found = std::ranges::find(extraaccounts, accountpk, &ExtraAccount::pk);
  return found != extraaccounts.end() ? *found : nullptr;
}

QString Allowance::GetAccountName(int extraaccountpk) const {
  // The two reserved keys are answered before the lookup among the extra accounts. A key that is
  // found nowhere gives a null string.
  if (extraaccountpk == SAVINGS_ACCOUNT_PK) return Tr("ALLOWANCE_SAVINGS_ACCOUNT");
  if (extraaccountpk == ALL_ACCOUNTS_PK) return Tr("ALLOWANCE_ALL_ACCOUNTS");
  const ExtraAccountPtr account = GetExtraAccount(extraaccountpk);
  return account ? account->name : QString();
}

std::optional<QString> Allowance::GetOtherAccountName(const AllowanceEvent& aevent) const {
  const int own = aevent.accountpk;
  const int other = aevent.otheraccountpk;
  if (own == -1 || other == -1) return std::nullopt;
  // The main account needs no lookup but can't be its own counterpart: own 3 and other 0 give the
  // savings name, own 0 and other 0 give none. An extra account must be one of this child's.
  const bool isKnown = other == SAVINGS_ACCOUNT_PK ? own != SAVINGS_ACCOUNT_PK : GetExtraAccount(other) != nullptr;
  return isKnown ? std::optional(GetAccountName(other)) : std::nullopt;
}

Decimal Allowance::GetAccountTotal(int extraaccountpk) const {
  if (extraaccountpk == SAVINGS_ACCOUNT_PK) return totalDV;
  if (extraaccountpk == ALL_ACCOUNTS_PK) return GetAllAccountsTotal();
  const ExtraAccountPtr account = GetExtraAccount(extraaccountpk);
  return account ? account->totalDV : 0;
}

Decimal Allowance::GetAllAccountsTotal() const {
  Decimal sum = totalDV;
  for (const ExtraAccountPtr& account : extraaccounts) sum += account->totalDV;
  return sum;
}

std::vector<ExtraAccountPtr> Allowance::GetAccountsAtGoal() const {
  std::vector<ExtraAccountPtr> accounts;
  for (const ExtraAccountPtr& account : extraaccounts) {
    if (account->ReachedGoal()) accounts.push_back(CopyOf(account));
  }
  return accounts;
}

int Allowance::GetAccountsAtGoalCount() const {
  // Counts in place, without the copies that GetAccountsAtGoal makes.
  return static_cast<int>(std::ranges::count_if(extraaccounts, &ExtraAccount::ReachedGoal));
}

std::optional<TQDate> Allowance::GetDataStartDate(int accountpk) const {
  if (!CurrentProfile()) return std::nullopt;
  if (const ExtraAccountPtr account = GetExtraAccount(accountpk); account && accountpk != SAVINGS_ACCOUNT_PK) {
    return FamilyDateOf(account->inserted);
  }
  // The main account, all accounts together and unknown keys end up here: the oldest archive page
  // decides, else the oldest day total, else today.
  if (!history.empty()) return history.front()->DateStart();
  return DayTotals.empty() ? FamilyToday() : DayTotals.front()->Date();
}

int Allowance::getLoadedHistoryCount() const {
  const auto isLoaded = [this](const AllowanceHistoryPtr& page) { return m_mapHistoryData->HasValid(*page); };
  // Walks back from the newest page and stops at the first that isn't valid in the cache. With
  // four pages of which the newest and the third newest are valid, the result is 1.
  return static_cast<int>(std::find_if_not(history.rbegin(), history.rend(), isLoaded) - history.rbegin());
}

void Allowance::getHistory(int rindex, const Callback<int, const HistoryDataPtr&>& gotHistoryAction) const {
  if (rindex < 0 || rindex >= getHistoryCount()) return gotHistoryAction(rindex, std::make_shared<HistoryData>());
  // With 5 pages, `rindex` 0 reads history[4] and 4 reads history[0]. The index is handed back
  // with the page, so a late answer can still be matched to its request.
  m_mapHistoryData->Get(*history.rbegin()[rindex],
                        [rindex, gotHistoryAction](const HistoryDataPtr& page) { gotHistoryAction(rindex, page); });
}

void Allowance::getHistory(const TQDate& date1, const TQDate& date2,
                           const HistoryCache::PageCallback& gotHistoryAction) const {
  std::vector<AllowanceHistoryPtr> pages;
  std::ranges::copy_if(history, std::back_inserter(pages), [&](const AllowanceHistoryPtr& page) {
    // Two spans of days touch when each starts no later than the other ends. A page for days 1 to
    // 10 matches 10 to 12, but not 11 to 12.
    return page->DateStart() <= date2 && page->DateEnd() >= date1;
  });
  if (pages.empty()) return gotHistoryAction(std::make_shared<HistoryData>());
  // A callback may let go of this record.
  const std::shared_ptr<HistoryCache> cache = m_mapHistoryData;
  // `pages` holds pointers of its own, so the loop no longer needs `history`.
  for (const AllowanceHistoryPtr& page : pages) cache->Get(*page, gotHistoryAction);
}

}  // namespace kelvo
