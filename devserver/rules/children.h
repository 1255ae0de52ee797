#pragma once

#include "devserver/rules/change.h"
#include "devserver/rules/status.h"

namespace kelvo::devserver {

// The new child is the last of the family's.
Status AddChild(Change& change, const QString& name, Cents total);
void RemoveChild(Family& family, int key);
Status RenameChild(const Family& family, Child& child, const QString& name);
// Puts the named children first, in this order.
Status OrderChildren(Family& family, const std::vector<int>& children);

// Each books an edit if the value differs from the one in force.
void SetTotal(Change& change, Child& child, Cents total);
void SetRate(Change& change, Child& child, Period period, Cents rate);

// Takes the whole list in its new order: key 0 is a new account, and one that is left out is deleted.
Status SetAccounts(Change& change, Child& child, std::vector<Account> accounts);

// Finishes a change: tells of goals reached since `before`, and raises the stamps and the count of what differs.
void Conclude(Change& change, const Family& before);

}  // namespace kelvo::devserver
