#pragma once

#include "devserver/rules/change.h"
#include "devserver/rules/status.h"

namespace kelvo::devserver {

inline constexpr int kMostWithheld = 10'000;

// The main account, or an extra one that hasn't been deleted.
bool HasAccount(const Child& child, int account);
Cents Balance(const Child& child, int account);
// A total for every account and every live day, oldest first. They run past `today` if money has moved there.
std::vector<DayTotal> DayTotals(const Child& child, QDate today);

// Adds an entry for this moment. The reference holds until the next one is added.
Entry& Book(Change& change, Child& child, Code code, Cents value, const QString& description = {});
// Books a spending, a reward or a deduction of an amount above zero.
Status MoveMoney(Change& change, Child& child, Code code, int account, Cents amount, const QString& description);
Status Transfer(Change& change, Child& child, int from, int to, Cents amount, const QString& description);
// Holds back the next `-level` payments.
void Withhold(Change& change, Child& child, int level, const QString& description);

// Takes back the automatic deposits made from a payment or a chore, and makes them anew from what it is worth now.
// The entry is taken by value because this adds to the list that holds it.
void RedoDeposits(Change& change, Child& child, Entry payment);
void RedoDeposits(Change& change, Child& child, const Instance& instance);
// Moves whatever is in a deleted account to the main one.
void EmptyDeletedAccounts(Change& change, Child& child);

}  // namespace kelvo::devserver
