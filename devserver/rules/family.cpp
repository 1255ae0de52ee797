/*
 * Answers what the rules ask of a family's plain data: which entries and chores move money, which
 * wait for a parent, and when chores and payments fall due. Balances rest on the two `Adjustment`
 * methods, which give zero for anything that is on record but moves no money.
 */
#include "devserver/rules/family.h"

namespace kelvo::devserver {

bool Entry::IsPayment() const {
  return code == Code::DailyPayment || code == Code::WeeklyPayment || code == Code::MonthlyPayment;
}

bool Entry::IsEditable() const {
  return code == Code::EditTotal || code == Code::Spend || code == Code::Reward || code == Code::Deduct ||
         code == Code::Transfer;
}

bool Entry::IsWaiting() const { return !approved && !ignored; }

Cents Entry::Adjustment() const {
  // The whole `||` chain is the condition. A payment counts only once it is approved, and changes
  // of rate or level give zero whatever value they hold.
  return IsEditable() || code == Code::AutoTransfer || (approved && IsPayment()) ? value : 0;
}

bool Instance::IsWaiting() const {
  return kind != ChoreKind::Required && value != 0 && IsDone() && !approved && !ignored;
}

Cents Instance::Adjustment() const { return approved && kind != ChoreKind::Required ? value : 0; }

const Assignment* Group::AssignmentOf(int child) const {
  const auto found = std::ranges::find(assignments, child, &Assignment::child);
  return found == assignments.end() ? nullptr : &*found;
}

std::vector<Occurrence> Group::Due(QDate from, QDate to) const {
  // A pause is passed on as having no assignees, for which `Occurrences` returns nothing.
  return Occurrences(schedule, paused ? 0 : static_cast<int>(assignments.size()), from, to);
}

std::map<QString, bool> Settings::DefaultFlags() {
  return {{"showsavings", true},           {"showribbon", true},
          {"allowpastchores", true},       {"allowfuturechores", false},
          {"requiredchoresfirst", false},  {"hiderewardchoresuntilrequireddone", false},
          {"parentuncheckchores", false},  {"parentcheckchores", false},
          {kApproveChores, false},         {"childpass_avatar", true},
          {"childpass_imagesearch", true}, {"childpass_childscreen", false},
          {"childpass_chores", true},      {"childpass_spend", true},
          {"childpass_transfer", true},    {"childpass_editaccounts", true}};
}

bool Settings::IsPayday(QDate day) const {
  // Qt counts weekdays and days of the month from 1, the settings from 0. A stored 30 is the 31st,
  // so shorter months have no payday for it. An unset period has none at all.
  return period == Period::Daily || (period == Period::Weekly && day.dayOfWeek() - 1 == payWeekday) ||
         (period == Period::Monthly && std::ranges::count(payMonthDays, day.day() - 1) > 0);
}

}  // namespace kelvo::devserver
