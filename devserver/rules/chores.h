#pragma once

#include "devserver/rules/change.h"
#include "devserver/rules/status.h"

namespace kelvo::devserver {

// Adds a group (key below 0), changes it, or deletes it (no assignments). Of each assignment only the child and the
// value are read. Open instances follow the change; what is done or past stays as it was.
Status SaveGroup(Change& change, Group group);
// Puts the named assignments first, in this order.
Status OrderChores(Family& family, Child& child, const std::vector<int>& assignments);

// Stores the instances that begin on a day, unless they are there already.
void MakeInstances(Change& change, QDate day);
// The instance of an assignment that begins on a day. One in the future is stored now if the schedule has it.
Instance* InstanceOn(Change& change, Child& child, int assignment, QDate day);
// The same occurrence of the same group in another child's list.
const Instance* SiblingInstance(const Child& sibling, const Instance& instance);

Status Tick(Change& change, Child& child, Instance& instance, QDate day);
// Also takes back what was paid for it. An instance in the future is removed.
void Untick(Change& change, Child& child, Instance& instance);

}  // namespace kelvo::devserver
