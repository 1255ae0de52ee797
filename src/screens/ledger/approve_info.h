#pragma once

#include <vector>

#include "controls/lists/row_data.h"
#include "model/allowance.h"
#include "model/forms.h"
#include "platform/callback.h"

namespace kelvo {

// One row of the approval list: a payment with the required chores that counted towards it, or one money chore, and
// what the parent has decided for it so far. The decisions change while the row is shown; they live here so that a
// reused row view shows them.
class ApproveInfo : public BaseScrollData<ApproveInfo> {
 public:
  // Takes the decisions made so far from `event`, a copy that the row owns.
  explicit ApproveInfo(BaseEventPtr event, int build = 0);

  Callback<const ApproveInfo&> onChangedCallback;
  std::vector<ChoreEventPtr> choreEvents;

  const BaseEventPtr& EventItem() const { return m_event; }
  const AllowanceEvent* AsAllowanceEvent() const { return dynamic_cast<const AllowanceEvent*>(m_event.get()); }
  const ChoreEvent* AsChoreEvent() const { return dynamic_cast<const ChoreEvent*>(m_event.get()); }
  bool IsAllowanceEvent() const { return AsAllowanceEvent() != nullptr; }
  bool IsChoreEvent() const { return AsChoreEvent() != nullptr; }
  bool IsChoreEventThatsNotDone() const;
  TQDate Inserted() const { return m_event ? m_event->Inserted() : TQDate(); }
  int EventPK() const { return m_event ? m_event->pk : -1; }
  // The payment's full amount; 0 for a chore.
  Decimal Whole() const;

  bool isApproved() const { return m_isApproved; }
  bool isIgnored() const { return m_isIgnored; }
  const Decimal& ValueDV() const { return m_approvedDV; }
  void SetValueDV(const Decimal& value) const { m_approvedDV = value; }
  // Approving clears the ignoring and the other way round; either tells the screen.
  void SetIsApproved(bool approved) const;
  void SetIsIgnored(bool ignored) const;
  bool expanded() const { return m_expanded; }
  void SetExpanded(bool expanded) const { m_expanded = expanded; }

  // How much more money the current decision books than the one the service holds.
  Decimal ApprovedValueChange() const;
  bool IsApprovedChanged() const;
  bool IsIgnoredChanged() const;

  // Equal events and chores, from the same building of the list: rows built again after a change are new rows, so
  // that the views let go of the old ones and every tick lands on a row that Apply sends.
  bool operator==(const ApproveInfo& other) const;
  // Newest day first once sorted greatest first; within a day a daily payment above the chores, a weekly or monthly
  // payment below them.
  int CompareTo(const ApproveInfo* other) const;

 private:
  BaseEventPtr m_event;
  int m_build = 0;
  mutable bool m_isApproved = false;
  mutable bool m_isIgnored = false;
  mutable Decimal m_approvedDV;
  mutable bool m_expanded = false;
};

using ApproveInfoPtr = std::shared_ptr<ApproveInfo>;

// The approval rows of a child, sorted for the list. `build` tells one building from the next.
std::vector<ApproveInfoPtr> BuildApproveInfos(const Allowance& child, int build);

// The share that a payment's required chores earn: each chore weighs its value held to 1..10.
struct ChoreShare {
  int doneChores = 0;
  int totalChores = 0;
  Decimal donePoints;
  Decimal totalPoints;
};
ChoreShare ShareOfChores(const std::vector<ChoreEventPtr>& chores);

// What Apply sends for `rows`, hidden ones included.
EventsApprovalDetails ApprovalDetailsFor(const std::vector<ApproveInfoPtr>& rows);
// Whether any row differs from what the service holds, and by how much money.
struct ApprovalChanges {
  bool any = false;
  Decimal total;
};
ApprovalChanges ChangesOf(const std::vector<ApproveInfoPtr>& rows);

}  // namespace kelvo
