/*
 * Keeps the children in the service's order, with a sorted view beside them that is rebuilt when
 * it is out of date. SetAllowances puts a new list in place: it swaps the list, rebuilds the view,
 * and only then raises events for the differences, so listeners already read the new state. The
 * records are shared pointers, so copying a list doesn't copy the children in it. The selection is
 * held as a key alone and looked up again on each use.
 */
#include "core/allowances_manager.h"

#include <algorithm>

#include "core/local_data_keeper.h"
#include "core/profile_manager.h"
#include "model/locale.h"
#include "platform/culture.h"
#include "service/allowance_server.h"

namespace kelvo {
namespace {

// The profile's sort number is cast straight to this type, so the order of the names matters: 0 is
// RichestFirst and 4 is Custom.
enum class ChildSort { RichestFirst, PoorestFirst, NameAscending, NameDescending, Custom };

// Children that tie keep their order, in the descending sorts too.
std::vector<AllowancePtr> Sorted(std::vector<AllowancePtr> children, ChildSort sort) {
  const Culture& culture = Locale::GetCultureInfo();
  std::ranges::stable_sort(children, [&](const AllowancePtr& a, const AllowancePtr& b) {
    switch (sort) {
      case ChildSort::RichestFirst: return a->totalDV > b->totalDV;
      case ChildSort::PoorestFirst: return a->totalDV < b->totalDV;
      case ChildSort::NameAscending: return culture.Compare(a->name, b->name) < 0;
      case ChildSort::NameDescending: return culture.Compare(a->name, b->name) > 0;
      case ChildSort::Custom: return a->order < b->order;
    }
    // Reached when the profile's number is none of the five. No child then comes before another,
    // and the stable sort leaves the list as it was.
    return false;
  });
  return children;
}

std::vector<int> KeysOf(const std::vector<AllowancePtr>& children) {
  std::vector<int> keys;
  keys.reserve(children.size());
  for (const AllowancePtr& child : children) keys.push_back(child->allowancepk);
  return keys;
}

}  // namespace

std::vector<int> AllowancesManager::AllowancePKs() const { return KeysOf(m_listAllowances); }

// Checks the view on each read, so a new sort choice in the profile shows without any event. The
// reference is to the member itself, and its contents change with the next SetAllowances or Clear.
const std::vector<AllowancePtr>& AllowancesManager::SortedAllowances() {
  UpdateSortedView();
  return m_listSortedAllowances;
}

std::vector<AllowancePtr> AllowancesManager::AllowancesAlphabetical() const {
  return Sorted(m_listAllowances, ChildSort::NameAscending);
}

std::vector<int> AllowancesManager::AllowancePKsAlphabetical() const { return KeysOf(AllowancesAlphabetical()); }

AllowancePtr AllowancesManager::GetAllowance(int allowancePk) const { return Find(m_listAllowances, allowancePk); }

bool AllowancesManager::AnyChildHasChoreAssignments() const {
  return std::ranges::any_of(m_listAllowances, &Allowance::HasChoreAssignments);
}

bool AllowancesManager::AllAssignmentsLoaded() const {
  // True for an empty list as well, whereas AnyChildHasChoreAssignments is then false.
  return std::ranges::all_of(m_listAllowances, &Allowance::IsAssignmentsLoad);
}

bool AllowancesManager::AllAssignmentsAndEventsLoaded() const {
  return AllAssignmentsLoaded() && std::ranges::all_of(m_listAllowances, &Allowance::IsEventsLoad);
}

std::vector<ChoreAssignmentPtr> AllowancesManager::GetChoreAssignmentsForGroup(int groupid) const {
  if (groupid < 0) return {};
  std::vector<ChoreAssignmentPtr> group;
  for (const AllowancePtr& child : AllowancesAlphabetical()) {
    for (const ChoreAssignmentPtr& assignment : child->ChoreAssignments) {
      if (assignment->groupid == groupid) group.push_back(assignment);
    }
  }
  return group;
}

void AllowancesManager::SetAllowances(std::vector<AllowancePtr> allowances) {
  // Listeners may change the store, so the comparison works on lists of its own.
  std::vector<AllowancePtr> left = std::exchange(m_listAllowances, allowances);
  // UpdateSortedView compares only size and sort order, so a new list of the same length would
  // pass for the old one if the view weren't emptied first.
  m_listSortedAllowances.clear();
  UpdateSortedView();

  for (const AllowancePtr& child : allowances) {
    const AllowancePtr old = Find(left, child->allowancepk);
    if (!old) {
      emit AllowanceCreated(child->allowancepk);
      continue;
    }
    // What has been matched leaves the old list, so the rest are the removed children. From {1, 2}
    // to {2, 3}: 2 is updated if it differs, 3 is created, 1 is removed. A record that stands in
    // both lists is compared with itself.
    std::erase(left, old);
    if (!old->Equals(child.get())) emit AllowanceUpdated(child->allowancepk);
  }
  for (const AllowancePtr& child : left) emit AllowanceRemoved(child->allowancepk);
  emit AllowancesRefreshed();

  LocalDataKeeper& settings = LocalDataKeeper::Instance();
  if (settings.ReminderOptionsNeedUpdate()) m_server.AddDeviceToken(settings.ReminderOptionsJSON(), {}, {});
}

void AllowancesManager::Clear() {
  m_listAllowances.clear();
  m_listSortedAllowances.clear();
  m_selectedAllowancePk = -1;
}

void AllowancesManager::SetSelectedAllowance(int selectedAllowance, bool bUserClick) {
  if (selectedAllowance == m_selectedAllowancePk && !bUserClick) return;
  m_selectedAllowancePk = selectedAllowance;
  emit OnSelectedAllowanceChanged(selectedAllowance, bUserClick);
}

AllowancePtr AllowancesManager::Find(const std::vector<AllowancePtr>& children, int allowancePk) {
  const auto child = std::ranges::find(children, allowancePk, &Allowance::allowancepk);
  return child != children.end() ? *child : nullptr;
}

bool AllowancesManager::Replace(std::vector<AllowancePtr>& children, const AllowancePtr& child, Caches caches) {
  const auto old = std::ranges::find(children, child->allowancepk, &Allowance::allowancepk);
  if (old == children.end()) return false;
  // Has to come before the slot is overwritten, because the old record is read through it.
  if (caches == Caches::Keep) child->CopyNonProfileData(**old);
  *old = child;
  return true;
}

void AllowancesManager::SetLoadedEvents(Allowance& child, const EventsData& data) {
  child.Events = data.events;
  child.ChoreEvents = data.choreevents;
  child.DayTotals = data.daytotals;
  child.IsEventsLoad = true;
}

void AllowancesManager::UpdateSortedView() {
  const UserProfilePtr profile = m_profileManager.CurrentUser();
  // Without a user there is no sort order to follow, and the view stays as it is, empty after
  // SetAllowances.
  if (!profile) return;
  if (m_listSortedAllowances.size() == m_listAllowances.size() && profile->ChildSort() == m_lastSortOrder) return;
  m_lastSortOrder = profile->ChildSort();
  m_listSortedAllowances = Sorted(m_listAllowances, static_cast<ChildSort>(m_lastSortOrder));
}

}  // namespace kelvo
