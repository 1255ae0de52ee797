/*
 * Moves the records before a payday out of a child's live lists into a History page and carries
 * the balances at the cut over as openings. The order matters: the day totals are taken first,
 * while the records and old openings are still there, and deleted accounts are dropped only after
 * the openings are new. The page is left in change.newPages under the name that child.pages refers
 * to it by.
 */
#include "devserver/rules/archive.h"

#include "devserver/rules/ledger.h"
#include "devserver/storage/secrets.h"

namespace kelvo::devserver {
namespace {

constexpr int kLeastLiveDays = 35;
constexpr int kLeastPageDays = 28;

// The day before which everything can be archived; not valid while that would make too short a page.
QDate FindCut(const Family& family, const Child& child) {
  QDate cut = family.day.addDays(-kLeastLiveDays);
  // The archive is final, so whatever waits for a decision stays out of it.
  for (const Entry& entry : child.entries) {
    if (entry.IsWaiting()) cut = std::min(cut, entry.day);
  }
  for (const Instance& instance : child.instances) {
    if (instance.IsWaiting()) cut = std::min(cut, instance.doneOn);
  }
  // With a live part from 1 June, a family day of 31 August and nothing waiting, the search runs
  // from 27 July back to 29 June and takes the first payday it meets.
  for (; child.liveFrom.daysTo(cut) >= kLeastPageDays; cut = cut.addDays(-1)) {
    if (family.settings.IsPayday(cut)) return cut;
  }
  return {};
}

template <typename Record, typename Test>
std::vector<Record> TakeOut(std::vector<Record>& records, Test test) {
  std::vector<Record> taken;
  std::ranges::copy_if(records, std::back_inserter(taken), test);
  std::erase_if(records, test);
  return taken;
}

}  // namespace

void ArchiveOldHistory(Change& change, Child& child) {
  const QDate today = change.family.day;
  const QDate cut = FindCut(change.family, child);
  if (!cut.isValid()) return;

  History page;
  page.child = child.key;
  page.totals = DayTotals(child, today);
  std::erase_if(page.totals, [cut](const DayTotal& total) { return total.day >= cut; });
  page.entries = TakeOut(child.entries, [cut](const Entry& entry) { return entry.day < cut; });
  page.instances = TakeOut(child.instances, [&](const Instance& instance) {
    return (instance.approved ? instance.CreditDay() : instance.ShownOn(today)) < cut;
  });
  // The totals have to come in rising order of days, as the last one written for an account stays
  // as its opening.
  for (const DayTotal& total : page.totals) {
    Account* account = Find(child.accounts, total.account);
    (account ? account->opening : child.opening) = total.end;
  }
  std::erase_if(child.accounts, [&](const Account& account) {
    return account.deleted && account.opening == 0 &&
           std::ranges::count(child.entries, account.key, &Entry::account) == 0;
  });

  const QString name = RandomName();
  child.pages.push_back({change.NewKey(), page.totals.front().day, cut.addDays(-1), name});
  child.liveFrom = cut;
  change.newPages[name] = std::move(page);
}

}  // namespace kelvo::devserver
