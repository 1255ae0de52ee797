/*
 * Turns the schedules of groups into instances, copies in the children's lists that are then
 * ticked and approved on their own. SaveGroup stores a schedule, refreshes its open instances and
 * makes those that are due. MakeInstances and InstanceOn look for a stored instance before they
 * add one, so that running them again adds no second. Tick and Untick record and clear who did a
 * chore, and leave approval and deposits to ApproveInstance and RedoDeposits. Children who share
 * an up-for-grabs chore have an instance each, which ShareGrab keeps in step.
 */
#include "devserver/rules/chores.h"

#include "devserver/rules/approvals.h"
#include "devserver/rules/ledger.h"

namespace kelvo::devserver {
namespace {

// The pointer leads into child.instances and may be invalid once an instance is added or removed.
Instance* StoredInstance(Child& child, int assignment, QDate day) {
  const auto found = std::ranges::find_if(
      child.instances, [&](const Instance& other) { return other.assignment == assignment && other.first == day; });
  return found == child.instances.end() ? nullptr : &*found;
}

std::optional<Occurrence> OccurrenceFor(const Group& group, int assignment, QDate day) {
  for (const Occurrence& occurrence : group.Due(day, day)) {
    // The assignee is an index into the group's assignments, not the key of a child.
    if (group.assignments[occurrence.assignee].key == assignment) return occurrence;
  }
  return std::nullopt;
}

// Copies what the schedule and the assignment say and leaves the key and the done, approved and
// ignored state alone, so it serves both a new instance and the refresh of an open one.
void Fill(Instance& instance, const Group& group, const Occurrence& occurrence) {
  const Assignment& assignment = group.assignments[occurrence.assignee];
  instance.group = group.key;
  instance.assignment = assignment.key;
  instance.definition = group.definition;
  instance.label = group.label;
  instance.kind = group.kind;
  instance.value = assignment.value;
  instance.order = assignment.order;
  instance.first = occurrence.first;
  instance.last = occurrence.last;
}

Instance& AddInstance(Change& change, Child& child, const Group& group, const Occurrence& occurrence) {
  Instance& instance = child.instances.emplace_back();
  instance.key = change.NewKey();
  Fill(instance, group, occurrence);
  return instance;
}

// Shows on every child's instance of an occurrence who has grabbed it, if anybody has.
void ShareGrab(Family& family, const Instance& instance) {
  const auto isSame = [&](const Instance& other) {
    return other.group == instance.group && other.first == instance.first;
  };
  // The first pass finds the grabber and the second writes it to the instances that are not done;
  // if nobody is found, -1 makes the chore free again.
  int grabber = -1;
  for (const Child& child : family.children) {
    const Instance* own = SiblingInstance(child, instance);
    if (own && own->kind == ChoreKind::UpForGrabs && own->IsDone()) grabber = child.key;
  }
  for (Child& child : family.children) {
    for (Instance& other : child.instances) {
      if (isSame(other) && !other.IsDone()) other.doneBy = other.kind == ChoreKind::UpForGrabs ? grabber : -1;
    }
  }
}

// Every saved chore is also in the library, under its name.
int FileInLibrary(Change& change, const ChoreLabel& label) {
  auto& definitions = change.family.definitions;
  // A definition with the same name takes the new label but keeps its key. A chore renamed to a
  // name that is not there yet gets a new definition, and the old one stays.
  for (Definition& definition : definitions) {
    if (definition.label.name.compare(label.name, Qt::CaseInsensitive) != 0) continue;
    definition.label = label;
    return definition.key;
  }
  definitions.push_back({change.NewKey(), label, change.Now()});
  return definitions.back().key;
}

int NextOrder(const Family& family, int child) {
  int next = 0;
  for (const Group& group : family.groups) {
    if (const Assignment* assignment = group.AssignmentOf(child)) next = std::max(next, assignment->order + 1);
  }
  return next;
}

void RefreshOpenInstances(Change& change, const Group& group) {
  for (Child& child : change.family.children) {
    std::vector<Instance> kept;
    for (Instance& instance : child.instances) {
      // An instance whose last day is 7 June still follows a change made on 7 June, but not one
      // made on 8 June.
      if (instance.group == group.key && !instance.IsDone() && !instance.approved && instance.last >= change.Today()) {
        const auto occurrence = OccurrenceFor(group, instance.assignment, instance.first);
        if (!occurrence) continue;
        Fill(instance, group, *occurrence);
        ShareGrab(change.family, instance);
      }
      kept.push_back(instance);
    }
    child.instances = std::move(kept);
  }
}

}  // namespace

Status SaveGroup(Change& change, Group group) {
  Family& family = change.family;
  Group* stored = Find(family.groups, group.key);
  if (group.key >= 0 && !stored) return Status::NoSuchAssignment;
  for (Assignment& assignment : group.assignments) {
    if (!Find(family.children, assignment.child)) return Status::NoSuchChild;
    if (group.AssignmentOf(assignment.child) != &assignment) return Status::BadField;
    const Assignment* old = stored ? stored->AssignmentOf(assignment.child) : nullptr;
    // Stored instances name their assignment by key, so a child that was already in the group has
    // to keep its key for them to be found again.
    assignment.key = old ? old->key : change.NewKey();
    assignment.order = old ? old->order : NextOrder(family, assignment.child);
    assignment.inserted = old ? old->inserted : change.Now();
  }

  if (group.assignments.empty()) {
    std::erase_if(family.groups, [&](const Group& other) { return other.key == group.key; });
  } else {
    group.definition = FileInLibrary(change, group.label);
    if (!stored) {
      group.key = change.NewKey();
      stored = &family.groups.emplace_back();
    }
    *stored = group;
  }
  RefreshOpenInstances(change, group);
  // The family's last day lies ahead of today for some hours after it has moved to a zone further west.
  for (QDate day = change.Today(); day <= family.day; day = day.addDays(1)) MakeInstances(change, day);
  return Status::Ok;
}

Status OrderChores(Family& family, Child& child, const std::vector<int>& assignments) {
  std::vector<Assignment*> own;
  for (Group& group : family.groups) {
    for (Assignment& assignment : group.assignments) {
      if (assignment.child == child.key) own.push_back(&assignment);
    }
  }
  for (const int key : assignments) {
    if (std::ranges::find(own, key, &Assignment::key) == own.end()) return Status::NoSuchAssignment;
  }
  // Only the pointers are sorted. The assignments stay in their places, where occurrences refer to
  // them by index.
  std::ranges::sort(own, {}, [&](const Assignment* assignment) {
    return std::pair(std::ranges::find(assignments, assignment->key) - assignments.begin(), assignment->order);
  });
  int order = 0;
  for (Assignment* assignment : own) {
    assignment->order = order++;
    for (Instance& instance : child.instances) {
      if (instance.assignment == assignment->key) instance.order = assignment->order;
    }
  }
  return Status::Ok;
}

void MakeInstances(Change& change, QDate day) {
  for (const Group& group : change.family.groups) {
    for (const Occurrence& occurrence : group.Due(day, day)) {
      const Assignment& assignment = group.assignments[occurrence.assignee];
      Child& child = *Find(change.family.children, assignment.child);
      if (StoredInstance(child, assignment.key, day)) continue;
      const Instance& instance = AddInstance(change, child, group, occurrence);
      // Another child may have grabbed the chore before this instance was stored.
      if (group.kind == ChoreKind::UpForGrabs) ShareGrab(change.family, instance);
    }
  }
}

Instance* InstanceOn(Change& change, Child& child, int assignment, QDate day) {
  if (Instance* stored = StoredInstance(child, assignment, day)) return stored;
  // A stored instance is found for any day, but a new one is made only from today to a year ahead.
  if (day < change.Today() || day > change.Today().addYears(1)) return nullptr;
  for (const Group& group : change.family.groups) {
    const auto occurrence = OccurrenceFor(group, assignment, day);
    if (occurrence && group.assignments[occurrence->assignee].child == child.key) {
      return &AddInstance(change, child, group, *occurrence);
    }
  }
  return nullptr;
}

const Instance* SiblingInstance(const Child& sibling, const Instance& instance) {
  const auto found = std::ranges::find_if(sibling.instances, [&](const Instance& other) {
    return other.group == instance.group && other.first == instance.first;
  });
  return found == sibling.instances.end() ? nullptr : &*found;
}

// A tick for 2 June on a chore that runs from 1 to 7 June, with a live part from 3 June, is done
// on 3 June. Ticking a done chore again returns Ok without a second notice.
Status Tick(Change& change, Child& child, Instance& instance, QDate day) {
  if (instance.IsDone()) return Status::Ok;
  const bool upForGrabs = instance.kind == ChoreKind::UpForGrabs;
  if (upForGrabs && instance.doneBy > 0) return Status::AlreadyGrabbed;
  if (upForGrabs && (day > change.Today() || day < instance.first || day > instance.last)) {
    return Status::NotUpForGrabsNow;
  }

  // No money may land on a day that is already in the archive.
  instance.doneOn = std::clamp(std::max(day, child.liveFrom), instance.first, instance.last);
  instance.doneBy = child.key;
  // Keys rise, so of two ticks the later one has the higher rank.
  instance.doneRank = change.NewKey();
  if (upForGrabs) ShareGrab(change.family, instance);
  if (instance.approved) {
    // ApproveInstance would return at once for an instance that is already approved, so the
    // deposits are redone directly.
    RedoDeposits(change, child, instance);
  } else if (instance.kind != ChoreKind::Required && change.family.settings.flags[Settings::kApproveChores]) {
    ApproveInstance(change, child, instance.key, true);
  }
  change.Notify(NoticeKind::ChoreDone, child, 0, instance.label.name);
  return Status::Ok;
}

void Untick(Change& change, Child& child, Instance& instance) {
  if (instance.IsDone()) {
    // Comes before the done day is cleared, so that ApproveInstance works on the instance as it
    // was when it was done.
    ApproveInstance(change, child, instance.key, false);
    instance.doneOn = {};
    instance.doneBy = -1;
    instance.ignored = false;
    ShareGrab(change.family, instance);
  }
  if (instance.first > std::max(change.Today(), change.family.day) && !instance.approved) {
    // With today on 5 June and the family's day on 6 June, an instance of 7 June goes and one of 6
    // June stays. The key is copied because the instance itself lies in the list being erased
    // from; the caller's reference is invalid afterwards.
    std::erase_if(child.instances, [key = instance.key](const Instance& other) { return other.key == key; });
  }
}

}  // namespace kelvo::devserver
