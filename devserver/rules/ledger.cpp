/*
 * Books money into and between a child's accounts and works out balances from what was booked.
 * Nothing here stores a balance: `Balance` and `DayTotals` add the live entries and chores to the
 * opening amounts. Transfers, deposits and the emptying of deleted accounts all go through
 * `BookBothHalves`, so they shift money without changing the child's total.
 */
#include "devserver/rules/ledger.h"

namespace kelvo::devserver {
namespace {

// Writes two entries that name each other by `mirror` and whose values cancel out. Everything
// else, such as the day and the parent, is the same in both. This grows `child.entries`, so
// references into it don't survive the call.
void BookBothHalves(Change& change, Child& child, Entry out, int from, int to, Cents amount) {
  out.key = change.NewKey();
  out.mirror = change.NewKey();
  out.account = from;
  out.otherAccount = to;
  out.value = -amount;
  Entry in = out;
  std::swap(in.key, in.mirror);
  std::swap(in.account, in.otherAccount);
  in.value = amount;
  child.entries.push_back(out);
  child.entries.push_back(in);
}

Entry EntryForNow(const Change& change, Code code, const QString& description) {
  Entry entry;
  entry.code = code;
  entry.day = change.Today();
  entry.second = change.SecondOfDay();
  entry.description = description;
  return entry;
}

// `pattern` carries the day and the parent of the deposits.
void Deposit(Change& change, Child& child, Entry pattern, Cents amount) {
  pattern.code = Code::AutoTransfer;
  // The old deposits go first, since the room left below a goal is measured with `Balance`, which
  // would still count them. For an amount of zero this removal is all that happens.
  std::erase_if(child.entries, [&](const Entry& entry) {
    return entry.parentEntry == pattern.parentEntry && entry.parentInstance == pattern.parentInstance;
  });
  Cents left = amount;
  for (const Account& account : child.accounts) {
    if (account.deleted || left <= 0) continue;
    // Each share is a part of the full amount, but is capped by what is left. Two accounts at 60 %
    // of 10.00 get 6.00 and 4.00, so the order of the accounts matters.
    Cents share = std::min(left, Share(amount, account.depositPercent, kHundredPercent));
    // With a goal of 50.00 and 49.00 saved, at most 1.00 goes in. An account already past its goal
    // gives a negative share, which is skipped.
    if (account.goal > 0 && account.stopAtGoal) share = std::min(share, account.goal - Balance(child, account.key));
    if (share <= 0) continue;
    BookBothHalves(change, child, pattern, kMainAccount, account.key, share);
    left -= share;
  }
}

}  // namespace

bool HasAccount(const Child& child, int account) {
  const Account* extra = Find(child.accounts, account);
  return account == kMainAccount || (extra && !extra->deleted);
}

// Works for a deleted account too, which `EmptyDeletedAccounts` relies on. Chores are credited to
// the main account only and reach the others as deposits.
Cents Balance(const Child& child, int account) {
  const Account* extra = Find(child.accounts, account);
  Cents balance = extra ? extra->opening : child.opening;
  for (const Entry& entry : child.entries) {
    if (entry.account == account) balance += entry.Adjustment();
  }
  if (!extra) {
    for (const Instance& instance : child.instances) balance += instance.Adjustment();
  }
  return balance;
}

std::vector<DayTotal> DayTotals(const Child& child, QDate today) {
  std::map<std::pair<QDate, int>, Cents> moved;
  QDate first = std::min(child.liveFrom, today);
  QDate last = today;
  const auto add = [&](QDate day, int account, Cents amount) {
    // Entries that move nothing mustn't stretch the range of days.
    if (amount == 0) return;
    moved[{day, account}] += amount;
    first = std::min(first, day);
    last = std::max(last, day);
  };
  for (const Entry& entry : child.entries) add(entry.day, entry.account, entry.Adjustment());
  for (const Instance& instance : child.instances) add(instance.CreditDay(), kMainAccount, instance.Adjustment());

  // The opening balance is put in as the end of the day before, because each day starts from the
  // previous end. An opening of 5.00 and 2.00 earned on the first day give 5.00 to 7.00, and the
  // next day starts at 7.00.
  std::vector<DayTotal> running = {{kMainAccount, {}, 0, child.opening}};
  for (const Account& account : child.accounts) running.push_back({account.key, {}, 0, account.opening});
  std::vector<DayTotal> totals;
  for (QDate day = first; day <= last; day = day.addDays(1)) {
    for (DayTotal& total : running) {
      const auto found = moved.find({day, total.account});
      total = {total.account, day, total.end, total.end + (found == moved.end() ? 0 : found->second)};
      totals.push_back(total);
    }
  }
  return totals;
}

Entry& Book(Change& change, Child& child, Code code, Cents value, const QString& description) {
  Entry& entry = child.entries.emplace_back(EntryForNow(change, code, description));
  entry.key = change.NewKey();
  entry.value = value;
  return entry;
}

Status MoveMoney(Change& change, Child& child, Code code, int account, Cents amount, const QString& description) {
  if (!HasAccount(child, account)) return Status::NoSuchAccount;
  if (amount <= 0) return Status::BadField;
  // Callers pass a positive amount and the code decides the sign: a reward adds, anything else
  // takes away.
  Book(change, child, code, code == Code::Reward ? amount : -amount, description).account = account;
  const NoticeKind taken = code == Code::Spend ? NoticeKind::Spent : NoticeKind::Deduction;
  change.Notify(code == Code::Reward ? NoticeKind::Deposit : taken, child, amount);
  return Status::Ok;
}

Status Transfer(Change& change, Child& child, int from, int to, Cents amount, const QString& description) {
  if (!HasAccount(child, from) || !HasAccount(child, to)) return Status::NoSuchAccount;
  // The whole balance may be moved, but no more than that.
  if (from == to || amount <= 0 || amount > Balance(child, from)) return Status::BadTransfer;
  BookBothHalves(change, child, EntryForNow(change, Code::Transfer, description), from, to, amount);
  return Status::Ok;
}

void Withhold(Change& change, Child& child, int level, const QString& description) {
  if (level == child.level) return;
  child.level = level;
  Book(change, child, Code::Withhold, 0, description).level = level;
  // The notice carries the number of payments in hundredths, so a level of -3 is sent as 300.
  // Going back to zero or above is booked without a notice.
  if (level < 0) change.Notify(NoticeKind::Withholding, child, Cents{-level} * 100);
}

void RedoDeposits(Change& change, Child& child, Entry payment) {
  Entry pattern;
  pattern.day = payment.day;
  pattern.second = payment.second;
  pattern.parentEntry = payment.key;
  // A payment that isn't approved adjusts by zero, so its deposits are taken back and none are
  // made.
  Deposit(change, child, pattern, payment.Adjustment());
}

void RedoDeposits(Change& change, Child& child, const Instance& instance) {
  Entry pattern;
  pattern.day = instance.CreditDay();
  pattern.parentInstance = instance.key;
  Deposit(change, child, pattern, instance.Adjustment());
}

void EmptyDeletedAccounts(Change& change, Child& child) {
  for (const Account& account : child.accounts) {
    // A balance below zero is settled as well: at -2.00 the closed account gains 2.00 and the main
    // one loses it. Once emptied, an account is passed over on later calls.
    const Cents left = account.deleted ? Balance(child, account.key) : 0;
    if (left == 0) continue;
    const Entry pattern = EntryForNow(change, Code::Transfer, "Closed: " + account.name);
    BookBothHalves(change, child, pattern, account.key, kMainAccount, left);
  }
}

}  // namespace kelvo::devserver
