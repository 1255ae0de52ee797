/*
 * Gives the time to fill and filter a ledger of 20,000 entries as a multiple of that for 2,000:
 * cost in step with the entries would give 10, and the limit is 12. Both histories follow one
 * fixed pattern, so they differ in length rather than in kind. The child is made before the clock
 * starts, and each timed call works on the same book.
 */
#include "screens/ledger/ledger_book.h"
#include "figure.h"
#include "model/allowance.h"
#include "support/test_device.h"

namespace kelvo::bench {
namespace {

// A child with `entries` ledger entries over as many hours, a day total for each day and a required chore a day.
std::shared_ptr<Allowance> LongHistory(int entries) {
  auto child = std::make_shared<Allowance>();
  auto account = std::make_shared<ExtraAccount>();
  account->pk = 2;
  account->name = "Bike";
  child->extraaccounts = {account};
  constexpr qint64 kStart = 1'600'000'000;
  for (int i = 0; i < entries; ++i) {
    auto entry = std::make_shared<AllowanceEvent>();
    entry->pk = i + 1;
    entry->inserted = kStart + static_cast<qint64>(i) * 3600;
    entry->approved = 1;
    entry->code = static_cast<AllowanceEvent::EventCodes>(i % 14);
    entry->valueDV = Decimal(i % 40) + Decimal::FromUnits(25, 2);
    entry->wholeDV = entry->valueDV;
    entry->accountpk = i % 3 == 2 ? 2 : 0;
    entry->desc = QStringLiteral("Ice cream at the lake, number %1").arg(i);
    child->Events.push_back(entry);
  }
  // Entries come hourly, and the added day covers the rest of the division: 2,000 entries make 83
  // full days and 8 hours, so 84 days.
  const int days = entries / 24 + 1;
  for (int day = 0; day < days; ++day) {
    const QDate date = QDateTime::fromSecsSinceEpoch(kStart, Qt::UTC).date().addDays(day);
    for (const int pk : {0, 2}) {
      auto total = std::make_shared<AllowanceDayTotal>();
      total->accountpk = pk;
      total->date = date.toString(Qt::ISODate);
      // Each day starts from the total of the day before.
      total->startDV = day;
      total->totalDV = day + 1;
      child->DayTotals.push_back(total);
    }
    auto chore = std::make_shared<ChoreEvent>();
    chore->pk = day + 1;
    chore->choretype = ChoreTypes::Required;
    chore->date = chore->enddate = chore->donedate = date.toString(Qt::ISODate);
    chore->done = 1;
    chore->valueDV = 3;
    child->ChoreEvents.push_back(chore);
  }
  return child;
}

double AssembleSeconds(int entries) {
  const TestDevice device;
  const std::shared_ptr<Allowance> child = LongHistory(entries);
  LedgerBook book;
  // The word stands in every entry's description.
  const LedgerFilter filter{true, true, true, false, {QStringLiteral("lake")}};
  return SecondsPerCall([&] {
    book.InsertLive(*child, Allowance::ALL_ACCOUNTS_PK);
    // Stops the run rather than timing a ledger without rows.
    if (book.ApplyFilter(filter, 0, {}, {}).rows.empty()) qFatal("The ledger was not built");
  });
}

// Building a ledger's rows and its first list takes about as long for each entry, however many there are.
const Figure kLedger("ledger_20000_vs_2000", 12.0, [] { return AssembleSeconds(20'000) / AssembleSeconds(2'000); });

}  // namespace
}  // namespace kelvo::bench
