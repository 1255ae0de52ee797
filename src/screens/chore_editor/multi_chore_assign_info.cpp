/*
 * Keeps one group's assignments with two sets of children: those stored at the start and those
 * ticked now. The constructor copies the assignments and fills both sets from them; later ticks
 * alter only the second, so the difference between the sets is the pending change. Name, kind,
 * look and pause are read from the first assignment and stand for the whole group, while rewards
 * are compared across all of its assignments. The assignee lists are built on request, in turn
 * order.
 */
#include "screens/chore_editor/multi_chore_assign_info.h"

#include <algorithm>

#include "model/profile_locale.h"
#include "platform/text_table.h"
#include "screens/chores/chore_schedule_text.h"

namespace kelvo {

namespace {

// Null entries are dropped here, which lets the loops further down use each assignment without a
// check.
std::shared_ptr<const std::vector<ChoreAssignmentPtr>> CopiesOf(const std::vector<ChoreAssignmentPtr>& assignments) {
  auto copies = std::make_shared<std::vector<ChoreAssignmentPtr>>();
  for (const ChoreAssignmentPtr& assignment : assignments) {
    if (assignment) copies->push_back(std::make_shared<ChoreAssignment>(*assignment));
  }
  return copies;
}

AssigneeInfo Assignee(int allowancePk, const Decimal& reward) {
  AssigneeInfo info;
  info.allowancepk = allowancePk;
  info.rewardDV = reward;
  return info;
}

}  // namespace

MultiChoreAssignInfo::MultiChoreAssignInfo(const std::vector<ChoreAssignmentPtr>& assignments,
                                           std::vector<int> allAllowancePKs, const MultiChoreAssignInfo* previous)
    : m_assignments(CopiesOf(assignments)), m_listAllAllowancePKs(std::move(allAllowancePKs)) {
  for (const ChoreAssignmentPtr& assignment : *m_assignments) originAssignees.insert(assignment->allowancepk);
  checkedAssignees = originAssignees;
  if (!previous || !previous->hasAssigneeChanges()) return;
  for (const int pk : m_listAllAllowancePKs) {
    // Only ticks that differed from the previous object's stored set are carried over; the rest
    // follow the new assignments. With 1 and 2 stored before, 1 and 3 ticked, and 1, 2 and 4
    // stored now, the result is 1, 3 and 4.
    if (!previous->isAssignedChangedFor(pk)) continue;
    if (previous->isAssignedTo(pk)) {
      checkedAssignees.insert(pk);
    } else {
      checkedAssignees.erase(pk);
    }
  }
}

// Passes on no previous object, so the copy starts from the stored children and pending ticks are
// left behind.
MultiChoreAssignInfo::MultiChoreAssignInfo(const MultiChoreAssignInfo& other)
    : MultiChoreAssignInfo(*other.m_assignments, other.m_listAllAllowancePKs) {}

ChoreAssignmentPtr MultiChoreAssignInfo::FirstAssignment() const {
  return m_assignments && !m_assignments->empty() ? m_assignments->front() : nullptr;
}

int MultiChoreAssignInfo::groupid() const { return FirstAssignment() ? FirstAssignment()->groupid : -1; }
QString MultiChoreAssignInfo::Name() const { return FirstAssignment() ? FirstAssignment()->chorename : QString(); }
QString MultiChoreAssignInfo::Description() const {
  return FirstAssignment() ? FirstAssignment()->choredesc : QString();
}
ChoreTypes MultiChoreAssignInfo::ChoreType() const {
  return FirstAssignment() ? FirstAssignment()->choretype : ChoreTypes{};
}
QString MultiChoreAssignInfo::ImagePath() const { return FirstAssignment() ? FirstAssignment()->image : QString(); }
int MultiChoreAssignInfo::Theme() const { return FirstAssignment() ? FirstAssignment()->theme : -1; }
bool MultiChoreAssignInfo::isPaused() const { return FirstAssignment() && FirstAssignment()->IsPaused(); }

bool MultiChoreAssignInfo::isAssignedChangedFor(int allowancePk) const {
  // True when the child is in just one of the sets, so ticking and then unticking counts as no
  // change.
  return originAssignees.contains(allowancePk) != checkedAssignees.contains(allowancePk);
}

void MultiChoreAssignInfo::setAssignedFor(int allowancePk, bool ticked) {
  if (ticked) {
    checkedAssignees.insert(allowancePk);
  } else {
    checkedAssignees.erase(allowancePk);
  }
  AssignedChangedEvent(m_index, hasAssigneeChanges());
}

// Searches the stored assignments, so a child who has only been ticked gives null.
ChoreAssignmentPtr MultiChoreAssignInfo::ChoreAssignmentForAllowancePK(int allowancePk) const {
  const auto found = std::ranges::find(*m_assignments, allowancePk, &ChoreAssignment::allowancepk);
  return found != m_assignments->end() ? *found : nullptr;
}

void MultiChoreAssignInfo::editAssignment(const QRectF& screenRect) const { ChorePopupMenuEvent(m_index, screenRect); }

std::vector<ChoreAssignmentPtr> MultiChoreAssignInfo::InTurnOrder() const {
  std::vector<ChoreAssignmentPtr> turns = *m_assignments;
  // Sorts a copy of the list, leaving the first assignment in place for the group's getters;
  // children with equal turns keep their stored order.
  std::ranges::stable_sort(turns, {}, &ChoreAssignment::grouporder);
  return turns;
}

std::vector<AssigneeInfo> MultiChoreAssignInfo::TickedAssignees() const {
  std::vector<AssigneeInfo> assignees;
  // Sending the children in column order would hand the turn to somebody else.
  for (const ChoreAssignmentPtr& assignment : InTurnOrder()) {
    if (isAssignedTo(assignment->allowancepk))
      assignees.push_back(Assignee(assignment->allowancepk, assignment->valueDV));
  }
  const ChoreAssignmentPtr first = FirstAssignment();
  for (const int pk : m_listAllAllowancePKs) {
    // Newly ticked children follow the stored ones: with turns 7, 3 and a new tick on 5, the list
    // is 7, 3, 5. They take the first stored assignment's reward, even if that child is now
    // unticked, or 0 in an empty group.
    if (isAssignedTo(pk) && !originAssignees.contains(pk))
      assignees.push_back(Assignee(pk, first ? first->valueDV : Decimal(0)));
  }
  return assignees;
}

// Ignores the ticks.
std::vector<AssigneeInfo> MultiChoreAssignInfo::StoredAssignees() const {
  std::vector<AssigneeInfo> assignees;
  for (const ChoreAssignmentPtr& assignment : InTurnOrder())
    assignees.push_back(Assignee(assignment->allowancepk, assignment->valueDV));
  return assignees;
}

std::optional<Decimal> MultiChoreAssignInfo::SharedReward() const {
  const ChoreTypes type = ChoreType();
  if (!FirstAssignment() || (type != ChoreTypes::Reward && type != ChoreTypes::UpForGrabs)) return std::nullopt;
  // Any amount may be a reward, so "none seen yet" is told apart from every amount.
  std::optional<Decimal> shared;
  for (const ChoreAssignmentPtr& assignment : *m_assignments) {
    if (!shared) {
      shared = assignment->valueDV;
    } else if (assignment->valueDV != *shared) {
      // One differing amount settles it: 2, 2, 3 gives none.
      return std::nullopt;
    }
  }
  return shared;
}

QString MultiChoreAssignInfo::GetRewardText() const {
  const ChoreTypes type = ChoreType();
  if (!FirstAssignment() || (type != ChoreTypes::Reward && type != ChoreTypes::UpForGrabs)) return {};
  const std::optional<Decimal> shared = SharedReward();
  return shared ? ProfileLocale::AsCurrency(*shared) : Tr("NEW_CHORE_SCREEN_REWARD_VARIOUS");
}

bool MultiChoreAssignInfo::AllAssignmentsSameReward() const {
  // No rewards can differ in an empty group, though SharedReward gives none for it.
  if (!FirstAssignment()) return true;
  return SharedReward().has_value();
}

QString MultiChoreAssignInfo::Status() const {
  const ChoreAssignmentPtr first = FirstAssignment();
  return ChoreScheduleText::Status(first.get(), GetRewardText());
}

QString MultiChoreAssignInfo::Schedule() const {
  const ChoreAssignmentPtr first = FirstAssignment();
  // Counts the stored children, so pending ticks don't alter the text.
  return ChoreScheduleText::Schedule(first.get(), static_cast<int>(m_assignments->size()));
}

}  // namespace kelvo
