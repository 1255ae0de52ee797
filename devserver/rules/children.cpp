/*
 * Edits a family's children with their totals, rates and accounts. Edits that can fail return a
 * status and leave the stored family as it was. Totals and rates go through the ledger as booked
 * entries, and only where they differ. Conclude has to run last, with a copy of the family from
 * before the change, as it compares the two to find what to stamp and tell.
 */
#include "devserver/rules/children.h"

#include "devserver/rules/ledger.h"

namespace kelvo::devserver {
namespace {

std::vector<Group> GroupsOf(const Family& family, int child) {
  std::vector<Group> groups;
  std::ranges::copy_if(family.groups, std::back_inserter(groups),
                       [child](const Group& group) { return group.AssignmentOf(child) != nullptr; });
  return groups;
}

// A goal counts as reached when the balance crosses it: with a goal of 5000, going from 4800 to
// 5200 is told, going on to 5300 is not. Both balances are held against the present goal, so
// lowering a goal below the balance tells nothing.
void NotifyOfGoals(Change& change, const Child& child, const Child& before) {
  for (const Account& account : child.accounts) {
    if (account.goal > 0 && HasAccount(before, account.key) && Balance(before, account.key) < account.goal &&
        Balance(child, account.key) >= account.goal) {
      change.Notify(NoticeKind::GoalReached, child, 0, account.name);
    }
  }
}

}  // namespace

Status AddChild(Change& change, const QString& name, Cents total) {
  Child child;
  if (const Status status = RenameChild(change.family, child, name); status != Status::Ok) return status;
  child.key = change.NewKey();
  child.inserted = child.updated = change.Now();
  child.liveFrom = change.Today();
  for (const Child& other : change.family.children) child.order = std::max(child.order, other.order + 1);
  SetTotal(change, child, total);
  change.family.children.push_back(std::move(child));
  return Status::Ok;
}

void RemoveChild(Family& family, int key) {
  std::erase_if(family.children, [key](const Child& child) { return child.key == key; });
  std::erase_if(family.notices, [key](const Notice& notice) { return notice.child == key; });
  // MakeInstances dereferences the child of an assignment without a test, so no assignment may
  // outlive its child.
  for (Group& group : family.groups) {
    std::erase_if(group.assignments, [key](const Assignment& assignment) { return assignment.child == key; });
  }
  std::erase_if(family.groups, [](const Group& group) { return group.assignments.empty(); });
}

Status RenameChild(const Family& family, Child& child, const QString& name) {
  const QString trimmed = name.trimmed();
  if (trimmed.isEmpty()) return Status::BadField;
  for (const Child& other : family.children) {
    if (other.key != child.key && other.name.compare(trimmed, Qt::CaseInsensitive) == 0) return Status::ChildNameTaken;
  }
  child.name = trimmed;
  return Status::Ok;
}

Status OrderChildren(Family& family, const std::vector<int>& children) {
  if (!std::ranges::all_of(children, [&](int key) { return Find(family.children, key) != nullptr; })) {
    return Status::NoSuchChild;
  }
  // A child that is not named gets the length of the list as its position and so follows in its
  // old order: with children 7, 8, 9 and a list of just 9, the order becomes 9, 7, 8.
  std::ranges::sort(family.children, {}, [&](const Child& child) {
    return std::pair(std::ranges::find(children, child.key) - children.begin(), child.order);
  });
  int order = 0;
  for (Child& child : family.children) child.order = order++;
  return Status::Ok;
}

void SetTotal(Change& change, Child& child, Cents total) {
  // A balance of 1500 set to 2000 books 500, whereas SetRate books the new rate itself.
  const Cents difference = total - Balance(child, kMainAccount);
  if (difference != 0) Book(change, child, Code::EditTotal, difference);
}

void SetRate(Change& change, Child& child, Period period, Cents rate) {
  const auto set = [&](Cents& stored, Code code) {
    if (std::exchange(stored, rate) != rate) Book(change, child, code, rate);
  };
  if (period == Period::Daily) set(child.daily, Code::EditDaily);
  if (period == Period::Weekly) set(child.weekly, Code::EditWeekly);
  if (period == Period::Monthly) set(child.monthly, Code::EditMonthly);
}

Status SetAccounts(Change& change, Child& child, std::vector<Account> accounts) {
  for (Account& account : accounts) {
    if (account.name.isEmpty() || account.depositPercent < 0 || account.depositPercent > kHundredPercent) {
      return Status::BadField;
    }
    if (account.key == 0) {
      account.key = change.NewKey();
      account.inserted = change.Now();
      continue;
    }
    if (!HasAccount(child, account.key)) return Status::NoSuchAccount;
    // Find gives the first account with the key, so a key that is named twice fails at its second
    // account.
    if (Find(accounts, account.key) != &account) return Status::BadField;
    const Account& stored = *Find(child.accounts, account.key);
    // The opening and the time of insertion come from the stored account, whatever the caller
    // sent.
    account.inserted = stored.inserted;
    account.opening = stored.opening;
  }
  for (const Account& stored : child.accounts) {
    if (!Find(accounts, stored.key)) accounts.emplace_back(stored).deleted = true;
  }
  child.accounts = std::move(accounts);
  return Status::Ok;
}

void Conclude(Change& change, const Family& before) {
  Family& family = change.family;
  if (family == before) return;
  family.updateCount = before.updateCount + 1;
  // The app keeps a child's history and assignments for as long as the stamp stays, and these reach into both.
  const bool daysMoved = family.day != before.day || family.settings.zone != before.settings.zone;
  for (Child& child : family.children) {
    // Comes before the comparisons below, so that whatever it changes in the child counts in them.
    EmptyDeletedAccounts(change, child);
    const Child* old = Find(before.children, child.key);
    if (!old) continue;
    NotifyOfGoals(change, child, *old);
    if (daysMoved || child != *old || GroupsOf(family, child.key) != GroupsOf(before, child.key)) {
      // The stamp rises even when two changes fall in the same second: with 1000 stored and the
      // clock at 1000, it becomes 1001.
      child.updated = std::max(change.Now(), old->updated + 1);
    }
  }
}

}  // namespace kelvo::devserver
