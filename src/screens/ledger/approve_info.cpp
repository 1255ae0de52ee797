/*
 * Builds the approval rows of a child and turns the parent's decisions on them into one request.
 * Each row holds a copy of its event as the baseline and keeps the decision in separate fields, so
 * a change is found by comparing the two. BuildApproveInfos makes and sorts the rows, the setters
 * change decisions only, and ChangesOf and ApprovalDetailsFor then read the differences from the
 * same rows.
 */
#include "screens/ledger/approve_info.h"

#include <algorithm>

namespace kelvo {

using Code = AllowanceEvent::EventCodes;

ApproveInfo::ApproveInfo(BaseEventPtr event, int build) : m_event(std::move(event)), m_build(build) {
  if (!m_event) return;
  m_isApproved = m_event->IsApproved();
  m_isIgnored = m_event->IsIgnored();
  m_approvedDV = m_event->valueDV;
}

bool ApproveInfo::IsChoreEventThatsNotDone() const {
  return IsChoreEvent() && !choreEvents.empty() && choreEvents.front()->done != 1;
}

Decimal ApproveInfo::Whole() const {
  const AllowanceEvent* entry = AsAllowanceEvent();
  return entry ? entry->wholeDV : Decimal();
}

// The flags are settled before the callback runs, so a listener sees the final state. SetValueDV
// tells nobody, so a new amount has to be set before this call to be counted.
void ApproveInfo::SetIsApproved(bool approved) const {
  m_isApproved = approved;
  if (approved) m_isIgnored = false;
  onChangedCallback(*this);
}

void ApproveInfo::SetIsIgnored(bool ignored) const {
  m_isIgnored = ignored;
  if (ignored) m_isApproved = false;
  onChangedCallback(*this);
}

// For an event booked at 5, approving 3 instead gives -2 and withdrawing the approval gives -5.
// For one not yet approved, approving 3 gives 3 and leaving it gives 0.
Decimal ApproveInfo::ApprovedValueChange() const {
  if (!m_event) return 0;
  const bool wasApproved = m_event->IsApproved();
  if (m_isApproved) return wasApproved ? m_approvedDV - m_event->valueDV : m_approvedDV;
  return wasApproved ? -m_event->valueDV : Decimal();
}

bool ApproveInfo::IsApprovedChanged() const {
  // A row that stays approved still counts as changed when its amount differs from the booked one.
  return m_event && (m_isApproved != m_event->IsApproved() || !ApprovedValueChange().IsZero());
}

bool ApproveInfo::IsIgnoredChanged() const { return m_event && m_isIgnored != m_event->IsIgnored(); }

bool ApproveInfo::operator==(const ApproveInfo& other) const {
  const bool sameEvent =
      (!m_event && !other.m_event) || (m_event && other.m_event && m_event->Equals(other.m_event.get()));
  return m_build == other.m_build && sameEvent &&
         std::ranges::equal(choreEvents, other.choreEvents,
                            [](const ChoreEventPtr& a, const ChoreEventPtr& b) { return a->Equals(b.get()); });
}

int ApproveInfo::CompareTo(const ApproveInfo* other) const {
  if (!other) return 1;
  const std::optional<TQDate> mine = m_event ? m_event->GetDisplayDate() : std::nullopt;
  const std::optional<TQDate> theirs = other->m_event ? other->m_event->GetDisplayDate() : std::nullopt;
  // A row with a date compares greater than one without, and two rows without a date tie here.
  const int byDate = mine ? mine->CompareTo(theirs) : (theirs ? -1 : 0);
  if (byDate != 0) return byDate;
  if (IsAllowanceEvent() == other->IsAllowanceEvent()) return 0;
  if (const AllowanceEvent* payment = AsAllowanceEvent()) return payment->code == Code::DAILY_ALLOWANCE ? 1 : -1;
  // Exactly one of the two is a payment at this point and it isn't this row, so the other's
  // pointer can't be null.
  return other->AsAllowanceEvent()->code == Code::DAILY_ALLOWANCE ? -1 : 1;
}

std::vector<ApproveInfoPtr> BuildApproveInfos(const Allowance& child, int build) {
  std::vector<AllowanceEventPtr> payments;
  std::ranges::copy_if(child.Events, std::back_inserter(payments),
                       [](const AllowanceEventPtr& e) { return e->HasValue() && e->IsAllowancePayment(); });
  // The search below for each chore's payment needs this rising order.
  std::ranges::stable_sort(payments, {}, [](const AllowanceEventPtr& e) { return e->inserted; });
  std::vector<ApproveInfoPtr> paymentRows;
  paymentRows.reserve(payments.size());
  // Each row gets a clone, so its baseline is separate from the event object in the child's
  // record.
  for (const AllowanceEventPtr& payment : payments)
    paymentRows.push_back(std::make_shared<ApproveInfo>(payment->Clone(), build));

  if (!paymentRows.empty()) {
    for (const ChoreEventPtr& chore : child.ChoreEvents) {
      if (chore->choretype != ChoreTypes::Required) continue;
      const std::optional<TQDate> shown = chore->GetDisplayDate();
      if (!shown) continue;
      // The payments stand in the order of their days: the first one after the chore's day is found by halving.
      const auto row =
          std::ranges::upper_bound(paymentRows, *shown, {}, [](const ApproveInfoPtr& r) { return r->Inserted(); });
      // With payments on the 3rd and the 10th, a chore shown on the 3rd belongs to the 10th, as
      // only a later payment counts. A chore on or after the 10th has no payment yet and is left
      // out.
      if (row != paymentRows.end()) (*row)->choreEvents.push_back(chore);
    }
  }
  std::vector<ApproveInfoPtr> rows = std::move(paymentRows);
  for (const ChoreEventPtr& chore : child.ChoreEvents) {
    if (!chore->IsRewardOrUpForGrabs() || chore->valueDV.IsZero()) continue;
    auto row = std::make_shared<ApproveInfo>(chore->Clone(), build);
    // A chore row carries its own chore as the single entry, which IsChoreEventThatsNotDone reads
    // from the front.
    row->choreEvents.push_back(chore);
    rows.push_back(std::move(row));
  }
  // Sorted by day, newest first, and within a day by kind; the pairwise order alone wouldn't do, as it leaves two
  // payments of one day equal while one stands above a chore and the other below it.
  const auto rank = [](const ApproveInfo& row) {
    const AllowanceEvent* payment = row.AsAllowanceEvent();
    return !payment ? 1 : payment->code == Code::DAILY_ALLOWANCE ? 0 : 2;
  };
  std::ranges::stable_sort(rows, [&rank](const ApproveInfoPtr& a, const ApproveInfoPtr& b) {
    const std::optional<TQDate> dayA = a->EventItem()->GetDisplayDate();
    const std::optional<TQDate> dayB = b->EventItem()->GetDisplayDate();
    // An empty date compares less than any day, so rows without a date come last.
    if (dayA != dayB) return dayA > dayB;
    return rank(*a) < rank(*b);
  });
  return rows;
}

ChoreShare ShareOfChores(const std::vector<ChoreEventPtr>& chores) {
  ChoreShare share;
  for (const ChoreEventPtr& chore : chores) {
    // Chores worth 0, 5 and 25 weigh 1, 5 and 10; with the first and last done, that makes 11 of
    // 16 points and 2 of 3 chores.
    const Decimal weight = std::clamp(chore->valueDV, Decimal(1), Decimal(10));
    ++share.totalChores;
    share.totalPoints += weight;
    if (chore->done == 1) {
      ++share.doneChores;
      share.donePoints += weight;
    }
  }
  return share;
}

EventsApprovalDetails ApprovalDetailsFor(const std::vector<ApproveInfoPtr>& rows) {
  OrderedMap<int, Decimal> approveValues;
  std::vector<int> unapprove, ignore, unignore, approveChores, unapproveChores, ignoreChores, unignoreChores;
  for (const ApproveInfoPtr& row : rows) {
    const bool payment = row->IsAllowanceEvent();
    if (row->IsApprovedChanged()) {
      if (row->isApproved()) {
        if (payment) {
          approveValues.Set(row->EventPK(), row->ValueDV());
        } else {
          approveChores.push_back(row->EventPK());
        }
      } else {
        (payment ? unapprove : unapproveChores).push_back(row->EventPK());
      }
    }
    // Tested apart from the approval, because one row can change both: a payment that goes from
    // ignored to approved is sent as approved and as no longer ignored.
    if (row->IsIgnoredChanged()) {
      if (row->isIgnored()) {
        (payment ? ignore : ignoreChores).push_back(row->EventPK());
      } else {
        (payment ? unignore : unignoreChores).push_back(row->EventPK());
      }
    }
  }
  EventsApprovalDetails details;
  details.SetApproveValueEvents(approveValues);
  details.SetUnapproveEvents(unapprove);
  details.SetIgnoreEvents(ignore);
  details.SetUnignoreEvents(unignore);
  details.SetApproveChoreEvents(approveChores);
  details.SetUnapproveChoreEvents(unapproveChores);
  details.SetIgnoreChoreEvents(ignoreChores);
  details.SetUnignoreChoreEvents(unignoreChores);
  return details;
}

ApprovalChanges ChangesOf(const std::vector<ApproveInfoPtr>& rows) {
  ApprovalChanges changes;
  for (const ApproveInfoPtr& row : rows) {
    const bool approvedChanged = row->IsApprovedChanged();
    // This can't be read from the total: one approval of 5 and one withdrawal of 5 add up to 0,
    // and ignoring alone adds no money.
    changes.any = changes.any || approvedChanged || row->IsIgnoredChanged();
    if (approvedChanged) changes.total += row->ApprovedValueChange();
  }
  return changes;
}

}  // namespace kelvo
