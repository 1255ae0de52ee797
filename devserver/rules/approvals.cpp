/*
 * Finds an entry or chore instance by key in a child's live lists, tests whether the step is
 * allowed, and changes it in place. A refused step returns its status before anything is written.
 * A changed payment or instance approval ends in RedoDeposits, while the two halves of a transfer
 * are kept in step here, through the mirror key.
 */
#include "devserver/rules/approvals.h"

#include "devserver/rules/ledger.h"

namespace kelvo::devserver {
namespace {

// Changing one half of a transfer to `value` moves the difference between its two accounts, which is refused, as a new
// transfer would be, when the account that it leaves doesn't hold it.
bool CoversChange(const Child& child, const Entry& half, Cents value) {
  // A half of -500 changed to -700 moves -200, so half.account must hold another 200; changed to
  // -300 it moves +200, and otherAccount must hold 200 to give back.
  const Cents moved = value - half.value;
  // A new note alone moves nothing, and an account that has been overdrawn since must not stand in its way.
  if (moved == 0) return true;
  return Balance(child, moved < 0 ? half.account : half.otherAccount) >= std::abs(moved);
}

}  // namespace

Status ApproveEntry(Change& change, Child& child, int key, Cents amount) {
  Entry* entry = Find(child.entries, key);
  if (!entry) return Status::NoSuchEntry;
  if (entry->IsPayment()) {
    if (amount < 0) return Status::BadField;
    // Approving again with the same amount ends here, so the deposits are not redone and an
    // approval of another kind is not turned into a manual one.
    if (entry->approved && entry->value == amount) return Status::Ok;
    entry->value = amount;
    entry->approved = true;
    entry->ignored = false;
    entry->approval = Approval::Manual;
    RedoDeposits(change, child, *entry);
    return Status::Ok;
  }
  if (!entry->IsEditable()) return Status::NotAllowed;

  // Only a correction of the total can change its direction.
  const bool outgoing = entry->code == Code::Transfer ? entry->value < 0 : entry->code != Code::Reward;
  const Cents size = std::abs(amount);
  // The direction of a transfer is read from the sign of its value, which zero would lose for the
  // next change.
  if (entry->code == Code::Transfer && size == 0) return Status::BadTransfer;
  const Cents value = entry->code == Code::EditTotal ? amount : (outgoing ? -size : size);
  if (entry->code == Code::Transfer && !CoversChange(child, *entry, value)) return Status::BadTransfer;
  entry->value = value;
  if (Entry* mirror = Find(child.entries, entry->mirror)) mirror->value = -entry->value;
  return Status::Ok;
}

Status UnapproveEntry(Change& change, Child& child, int key) {
  Entry* entry = Find(child.entries, key);
  if (!entry) return Status::NoSuchEntry;
  if (!entry->IsPayment()) return Status::NotAllowed;
  entry->value = 0;
  entry->approved = false;
  entry->approval = Approval::Unset;
  RedoDeposits(change, child, *entry);
  return Status::Ok;
}

Status IgnoreEntry(Child& child, int key, bool ignored) {
  Entry* entry = Find(child.entries, key);
  if (!entry) return Status::NoSuchEntry;
  // An approved entry can't be ignored: the call still returns Ok, but the flag ends up false.
  entry->ignored = ignored && !entry->approved;
  return Status::Ok;
}

Status DescribeEntry(Child& child, int key, const QString& description) {
  Entry* entry = Find(child.entries, key);
  if (!entry) return Status::NoSuchEntry;
  entry->description = description;
  if (Entry* mirror = Find(child.entries, entry->mirror)) mirror->description = description;
  return Status::Ok;
}

Status DeleteEntry(Child& child, int key) {
  const Entry* entry = Find(child.entries, key);
  if (!entry) return Status::NoSuchEntry;
  if (!entry->IsEditable()) return Status::NotAllowed;
  // Deleting a half of -500 is a change to 0, which moves +500, so otherAccount must still hold
  // 500.
  if (entry->code == Code::Transfer && !CoversChange(child, *entry, 0)) return Status::BadTransfer;
  std::erase_if(child.entries, [key](const Entry& other) { return other.key == key || other.mirror == key; });
  return Status::Ok;
}

Status ApproveInstance(Change& change, Child& child, int key, bool approved) {
  Instance* instance = Find(child.instances, key);
  if (!instance) return Status::NoSuchInstance;
  // Untick relies on this: taking back an approval that was never given is no error.
  if (instance->approved == approved) return Status::Ok;
  if (approved && instance->doneBy > 0 && instance->doneBy != child.key) return Status::AlreadyGrabbed;
  // With a last page that ends on 30 June, a credit day of 30 June is refused and one of 1 July is
  // accepted.
  if (!child.pages.empty() && instance->CreditDay() <= child.pages.back().last) return Status::NotAllowed;
  instance->approved = approved;
  instance->ignored = false;
  RedoDeposits(change, child, *instance);
  return Status::Ok;
}

Status IgnoreInstance(Child& child, int key, bool ignored) {
  Instance* instance = Find(child.instances, key);
  if (!instance) return Status::NoSuchInstance;
  instance->ignored = ignored && !instance->approved;
  return Status::Ok;
}

int WaitingCount(const Child& child) {
  return static_cast<int>(std::ranges::count_if(child.entries, &Entry::IsWaiting) +
                          std::ranges::count_if(child.instances, &Instance::IsWaiting));
}

}  // namespace kelvo::devserver
