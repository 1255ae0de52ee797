#pragma once

#include "devserver/rules/change.h"
#include "devserver/rules/status.h"

// What a parent can do to the entries and chores in a child's live history, each named by its key.
namespace kelvo::devserver {

// Approves a payment with an amount, or changes the amount of an editable entry.
Status ApproveEntry(Change& change, Child& child, int key, Cents amount);
Status UnapproveEntry(Change& change, Child& child, int key);
Status IgnoreEntry(Child& child, int key, bool ignored);
Status DescribeEntry(Child& child, int key, const QString& description);
Status DeleteEntry(Child& child, int key);

Status ApproveInstance(Change& change, Child& child, int key, bool approved);
Status IgnoreInstance(Child& child, int key, bool ignored);

// How many payments and done chores wait for a decision.
int WaitingCount(const Child& child);

}  // namespace kelvo::devserver
