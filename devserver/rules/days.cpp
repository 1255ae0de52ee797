/*
 * Brings a family forward one day at a time, on paydays paying its children before the day's
 * chores are made. A payment is worked out from the required chores since the child's previous
 * payment, booked under the payday's own date and then split into deposits. `family.day` records
 * how far this has come.
 */
#include "devserver/rules/days.h"

#include "devserver/rules/archive.h"
#include "devserver/rules/chores.h"
#include "devserver/rules/ledger.h"

namespace kelvo::devserver {
namespace {

// The required chores that count towards a payment, weighted by their difficulty.
struct Points {
  Cents done = 0;
  Cents all = 0;
};

// Counts from the latest payment, even one that was held back or still waits, or from `liveFrom`
// if that is later. An undone chore that can still be done on the payday is shown on that day, and
// so is left for the next payment.
Points PointsBefore(const Child& child, QDate payday) {
  QDate from = child.liveFrom;
  for (const Entry& entry : child.entries) {
    if (entry.IsPayment()) from = std::max(from, entry.day);
  }
  Points points;
  for (const Instance& instance : child.instances) {
    const QDate day = instance.ShownOn(payday);
    if (instance.kind != ChoreKind::Required || day < from || day >= payday) continue;
    // A chore worth nothing still weighs 100, and one worth 25.00 weighs only 1000.
    const Cents weight = std::clamp<Cents>(instance.value, 1'00, 10'00);
    points.all += weight;
    if (instance.IsDone()) points.done += weight;
  }
  return points;
}

// What is paid without asking a parent, if anything.
std::optional<Cents> AutomaticAmount(Approval approval, Cents whole, Points points) {
  switch (approval) {
    case Approval::Always: return whole;
    case Approval::AllRequired: return points.done == points.all ? std::optional(whole) : std::nullopt;
    // Having had no required chores earns the whole amount and avoids dividing by zero. For 5.00
    // with 200 of 300 points done, the share is 3.33.
    case Approval::Percentage: return points.all == 0 ? whole : Share(whole, points.done, points.all);
    default: return std::nullopt;
  }
}

std::pair<Code, Cents> RateOf(const Child& child, Period period) {
  if (period == Period::Daily) return {Code::DailyPayment, child.daily};
  if (period == Period::Weekly) return {Code::WeeklyPayment, child.weekly};
  return {Code::MonthlyPayment, child.monthly};
}

void Pay(Change& change, Child& child, QDate day) {
  const Settings& settings = change.family.settings;
  const int level = child.level;
  // A payday uses up one held-back level even if the rate is zero. The old level decides what
  // happens below.
  if (level < 0) ++child.level;
  const auto [code, whole] = RateOf(child, settings.period);
  if (whole <= 0) return;

  // The points are counted before booking, because the new payment would itself move the start of
  // the period.
  const auto amount = level < 0 ? std::nullopt : AutomaticAmount(settings.approval, whole, PointsBefore(child, day));
  Entry& payment = Book(change, child, code, amount.value_or(0));
  payment.day = day;
  payment.second = 0;
  payment.whole = whole;
  payment.level = level;
  payment.approved = amount.has_value();
  payment.ignored = level < 0;
  payment.approval = amount ? settings.approval : Approval::Unset;
  if (payment.IsWaiting() && day == change.Today()) change.Notify(NoticeKind::PaymentsWaiting, child);
  RedoDeposits(change, child, payment);
}

}  // namespace

void CatchUpDays(Change& change) {
  Family& family = change.family;
  while (family.day < change.Today()) {
    family.day = family.day.addDays(1);
    if (family.settings.IsPayday(family.day)) {
      for (Child& child : family.children) {
        Pay(change, child, family.day);
        ArchiveOldHistory(change, child);
      }
    }
    MakeInstances(change, family.day);
  }
}

}  // namespace kelvo::devserver
