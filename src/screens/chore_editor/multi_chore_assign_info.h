#pragma once

#include <QRectF>
#include <QString>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "controls/lists/row_data.h"
#include "model/chore_assignment.h"
#include "model/multi_assignment_details.h"
#include "platform/callback.h"

namespace kelvo {

// One row of the assignment grid: a chore group, that is the assignments of every child who shares one `groupid`,
// and the children the parent has ticked for it so far. It keeps its own copies of the assignments, tells which ticks
// differ from what the service holds, builds the two lines the row shows, and the children to send for it.
class MultiChoreAssignInfo : public BaseScrollData<MultiChoreAssignInfo> {
 public:
  // `allAllowancePKs` are the grid's columns. A `previous` row of the same group hands over the ticks it had changed.
  MultiChoreAssignInfo(const std::vector<ChoreAssignmentPtr>& assignments, std::vector<int> allAllowancePKs,
                       const MultiChoreAssignInfo* previous = nullptr);
  // A fresh row of the same group, without the other's ticks.
  MultiChoreAssignInfo(const MultiChoreAssignInfo& other);
  MultiChoreAssignInfo& operator=(const MultiChoreAssignInfo&) = delete;

  // Every row makes its own copies, so a row equals only itself and a rebuilt grid draws every row again.
  bool operator==(const MultiChoreAssignInfo& other) const { return m_assignments == other.m_assignments; }

  // Every setting the children share is read from here: the assignment of the earliest column that has the group.
  ChoreAssignmentPtr FirstAssignment() const;
  const std::vector<ChoreAssignmentPtr>& ChoreAssignments() const { return *m_assignments; }
  const std::vector<int>& AllAllowancePKs() const { return m_listAllAllowancePKs; }
  int groupid() const;
  QString Name() const;
  QString Description() const;
  ChoreTypes ChoreType() const;
  QString ImagePath() const;
  int Theme() const;
  bool isPaused() const;

  int Index() const { return m_index; }
  void setIndex(int index) { m_index = index; }
  bool IsExpanded() const { return expanded; }
  void SetIsExpanded(bool isExpanded) { expanded = isExpanded; }
  double ViewHeight() const { return viewHeight; }
  void SetViewHeight(double height) { viewHeight = height; }

  // Ticks.
  const std::set<int>& CheckedAssignees() const { return checkedAssignees; }
  void SetCheckedAssignees(const std::set<int>& keys) { checkedAssignees = keys; }
  bool isAssignedTo(int allowancePk) const { return checkedAssignees.contains(allowancePk); }
  // The tick differs from what the service holds.
  bool isAssignedChangedFor(int allowancePk) const;
  bool hasAssigneeChanges() const { return originAssignees != checkedAssignees; }
  bool hasAssignees() const { return !checkedAssignees.empty(); }
  // Ticks or unticks a child and tells the grid.
  void setAssignedFor(int allowancePk, bool ticked);
  ChoreAssignmentPtr ChoreAssignmentForAllowancePK(int allowancePk) const;
  // The row's edit button asks for its menu, there on the screen.
  void editAssignment(const QRectF& screenRect) const;

  // The children to send for the row's ticks. Those who hold the group keep their turns and their own rewards; the
  // newly ticked follow in column order and earn what the first assignment earns.
  std::vector<AssigneeInfo> TickedAssignees() const;
  // The children who hold the group, in their turns, each with the reward they earn: what a copy of it gets.
  std::vector<AssigneeInfo> StoredAssignees() const;

  // Texts of the row.
  QString GetRewardText() const;
  bool AllAssignmentsSameReward() const;
  QString Status() const;
  QString Schedule() const;

  // Runs with (row index, whether the ticks now differ from the service) after every tick.
  Callback<int, bool> AssignedChangedEvent;
  // Runs with (row index, the edit button's rectangle on the screen).
  Callback<int, QRectF> ChorePopupMenuEvent;

 private:
  // The assignments in their turns: by `grouporder`, ties kept as they came.
  std::vector<ChoreAssignmentPtr> InTurnOrder() const;
  // The one reward every money assignee shares; none when they differ or the chore earns no money.
  std::optional<Decimal> SharedReward() const;

  int m_index = -1;
  std::shared_ptr<const std::vector<ChoreAssignmentPtr>> m_assignments;
  std::vector<int> m_listAllAllowancePKs;
  bool expanded = false;
  double viewHeight = 145;
  std::set<int> originAssignees;
  std::set<int> checkedAssignees;
};

using MultiChoreAssignInfoPtr = std::shared_ptr<MultiChoreAssignInfo>;

}  // namespace kelvo
