/*
 * Turns day totals, payments and chores into ledger rows, newest day first, each with the balance
 * after it. InsertData groups the entries by day, fills in missing day balances and appends the
 * rows that GetLedgerInfos makes. Live data starts the book afresh, and InsertPage then adds
 * history pages strictly by index, each behind the rows already there. ApplyFilter selects from
 * all the rows without removing any, and ends with a loader row while pages remain.
 */
#include "screens/ledger/ledger_book.h"

#include <QRegularExpression>
#include <algorithm>
#include <set>

#include "platform/log.h"

namespace kelvo {

using Code = AllowanceEvent::EventCodes;

// Sums accounts for the combined view: one going from 10 to 12 and another staying at 5 give a day
// from 15 to 17.
void LedgerDay::AddDayTotal(const AllowanceDayTotal& total) {
  if (total.Date() != Date) return Log::Error("Dates don't match!");
  startDV += total.startDV;
  endDV += total.totalDV;
}

// For a day without totals, which is taken as unchanged. Next to a valid day that goes from 10 to
// 15, an earlier day gets 10 for both balances and a later one 15.
void LedgerDay::SetStartEnd(const LedgerDay& valid) {
  startDV = endDV = valid.Date > Date ? valid.startDV : valid.endDV;
  m_validStartEnd = true;
}

namespace {

// Whether `event` is the one that `child` names as its cause: a transfer made by a payment names the payment's key,
// one made by a chore the chore's, and the two kinds of key may coincide.
bool IsParentOf(const BaseEvent& event, const BaseEvent& child) {
  const auto* entry = dynamic_cast<const AllowanceEvent*>(&child);
  if (!entry) return false;
  // A payment key decides alone; the chore key is tried only without one.
  if (entry->parentallowanceeventpk > 0) {
    return dynamic_cast<const AllowanceEvent*>(&event) && event.pk == entry->parentallowanceeventpk;
  }
  return entry->parentchoreeventpk > 0 && dynamic_cast<const ChoreEvent*>(&event) &&
         event.pk == entry->parentchoreeventpk;
}

}  // namespace

// Works oldest first, so that the balance can run on from startDV, and reverses the rows at the
// end. From 10, entries of +5 and -3 give balances 15 and 12, and the row with 12 comes out on
// top.
std::vector<LedgerInfoPtr> LedgerDay::GetLedgerInfos(const Allowance& child,
                                                     const std::map<int, AllowanceEventPtr>& parentPayments,
                                                     const std::map<int, ChoreEventPtr>& parentChores,
                                                     bool live) const {
  std::vector<BaseEventPtr> events = ListEvents;
  std::ranges::stable_sort(events, {}, [](const BaseEventPtr& e) { return e->inserted; });
  std::vector<BaseEventPtr> ordered;
  std::vector<BaseEventPtr> children;
  for (const BaseEventPtr& event : events) (event->ParentEventPk() < 0 ? ordered : children).push_back(event);
  for (const BaseEventPtr& entry : children) {
    const auto parent =
        std::ranges::find_if(ordered, [&entry](const BaseEventPtr& e) { return IsParentOf(*e, *entry); });
    // A child goes straight after its parent, whatever its own time, so children A and B of P give
    // P, B, A. One whose parent isn't in this day's list goes to the front. The parent is looked
    // up anew for each child because inserting invalidates iterators.
    ordered.insert(parent == ordered.end() ? ordered.begin() : parent + 1, entry);
  }

  std::vector<LedgerInfoPtr> rows;
  Decimal balance = startDV;
  for (const BaseEventPtr& event : ordered) {
    // Skipped entries neither make a row nor touch the balance.
    if (!event->HasPossibleAdjustment()) continue;
    balance += event->GetAdjustment();
    auto row = std::make_shared<LedgerInfo>(event, balance, live);
    const auto* entry = dynamic_cast<const AllowanceEvent*>(event.get());
    if (entry && row->HasAdjustment()) {
      if (entry->code == Code::AUTO_TRANSFER) {
        if (const auto found = parentPayments.find(entry->parentallowanceeventpk); found != parentPayments.end())
          row->parentAllowanceEvent = found->second;
        if (const auto found = parentChores.find(entry->parentchoreeventpk); found != parentChores.end())
          row->parentChoreEvent = found->second;
      }
      row->accountName = child.GetAccountName(entry->accountpk);
      row->otherAccountName = child.GetAccountName(entry->otheraccountpk);
    }
    rows.push_back(std::move(row));
  }
  std::ranges::reverse(rows);
  return rows;
}

// Commas count as blanks and empty parts are dropped: "milk, bread  eggs" gives three words, and
// blank text an empty list.
QStringList SplitKeywords(const QString& text) {
  static const QRegularExpression kBlanks(QStringLiteral("\\s+"));
  QString spaced = text;
  spaced.replace(',', ' ');
  return spaced.split(kBlanks, Qt::SkipEmptyParts);
}

void LedgerBook::Clear() {
  m_all.clear();
  // History has to be read from page 0 again.
  m_nextHistoryIndex = 0;
  m_loader.reset();
}

void LedgerBook::InsertData(bool live, const Allowance& child, int viewKey,
                            const std::vector<AllowanceDayTotalPtr>& dayTotals,
                            const std::vector<AllowanceEventPtr>& events,
                            const std::vector<ChoreEventPtr>& choreEvents) {
  // Comes before the check for empty input, so live data with nothing in it still empties the
  // book.
  if (live) Clear();
  if (dayTotals.empty() && events.empty() && choreEvents.empty()) return;

  // Sorted by date, which both the balance filling and the newest-first walk below rely on.
  std::map<TQDate, LedgerDay> days;
  const auto dayOf = [&days](const TQDate& date) -> LedgerDay& {
    return days.try_emplace(date, LedgerDay(date)).first->second;
  };
  for (const AllowanceDayTotalPtr& total : dayTotals) {
    if (viewKey != Allowance::ALL_ACCOUNTS_PK && total->accountpk != viewKey) continue;
    const auto found = days.find(total->Date());
    if (found == days.end()) {
      days.emplace(total->Date(), LedgerDay(*total));
    } else if (!found->second.HasValidStartEnd()) {
      // A day first made for an event has no balances yet; its first total gives them.
      std::vector<BaseEventPtr> kept = std::move(found->second.ListEvents);
      found->second = LedgerDay(*total);
      found->second.ListEvents = std::move(kept);
    } else {
      found->second.AddDayTotal(*total);
    }
  }

  std::set<int> parentPaymentKeys;
  std::set<int> parentChoreKeys;
  for (const AllowanceEventPtr& event : events) {
    const bool transfer = event->code == Code::AUTO_TRANSFER || event->code == Code::MANUAL_TRANSFER;
    // Transfers only move money between accounts, so the combined view leaves them out; the view
    // of one account keeps that account's entries, transfers included.
    if (viewKey == Allowance::ALL_ACCOUNTS_PK ? transfer : event->accountpk != viewKey) continue;
    const std::optional<TQDate> date = event->GetAdjustmentDate();
    if (!date) continue;
    dayOf(*date).ListEvents.push_back(event);
    if (event->parentallowanceeventpk > 0) parentPaymentKeys.insert(event->parentallowanceeventpk);
    if (event->parentchoreeventpk > 0) parentChoreKeys.insert(event->parentchoreeventpk);
  }
  std::map<int, ChoreEventPtr> parentChores;
  for (const ChoreEventPtr& chore : choreEvents) {
    if (!chore->IsRewardOrUpForGrabs()) continue;
    const std::optional<TQDate> date = chore->GetAdjustmentDate();
    if (!date) continue;
    // Chores are listed in the combined and savings views only, but are kept as parents in every
    // view, so a transfer elsewhere can still name its chore.
    if (viewKey == Allowance::ALL_ACCOUNTS_PK || viewKey == Allowance::SAVINGS_ACCOUNT_PK)
      dayOf(*date).ListEvents.push_back(chore);
    if (parentChoreKeys.contains(chore->pk)) parentChores[chore->pk] = chore;
  }
  std::map<int, AllowanceEventPtr> parentPayments;
  // A second pass over all events, since a parent may come later in the list or belong to an
  // account that is filtered out.
  for (const AllowanceEventPtr& event : events) {
    if (parentPaymentKeys.contains(event->pk)) parentPayments[event->pk] = event;
  }

  // Starts from the earliest day with balances; without one, no rows are made. With totals on the
  // 3rd (10 to 12) and the 6th, the 1st gets 10 and the 4th gets 12.
  const auto anchor = std::ranges::find_if(days, [](const auto& day) { return day.second.HasValidStartEnd(); });
  if (anchor != days.end()) {
    const LedgerDay* lastValid = &anchor->second;
    for (auto& [date, day] : days) {
      if (day.HasValidStartEnd()) {
        lastValid = &day;
      } else {
        day.SetStartEnd(*lastValid);
      }
    }
    for (auto day = days.rbegin(); day != days.rend(); ++day) {
      for (LedgerInfoPtr& row : day->second.GetLedgerInfos(child, parentPayments, parentChores, live)) {
        row->onChangedCallback = onChanged;
        m_all.push_back(std::move(row));
      }
    }
  }

  if (!live || choreEvents.empty()) return;
  // The required chores done before a payment are what it was for: each joins the first payment after its day,
  // whether that payment has been approved yet or not.
  std::vector<LedgerInfo*> payments;
  for (const LedgerInfoPtr& row : m_all) {
    const AllowanceEvent* entry = row->AsAllowanceEvent();
    if (row->IsLiveData() && entry && entry->IsAllowancePayment()) payments.push_back(row.get());
  }
  // The rows run newest first, but the binary search below needs them ascending.
  std::ranges::stable_sort(payments, {}, [](const LedgerInfo* row) { return row->Inserted(); });
  for (const ChoreEventPtr& chore : choreEvents) {
    if (chore->choretype != ChoreTypes::Required) continue;
    const std::optional<TQDate> shown = chore->GetDisplayDate();
    if (!shown) continue;
    // With payments on the 7th and 14th, a chore of the 5th joins the first, one of the 8th the
    // second, and one of the 15th none.
    const auto payment =
        std::ranges::upper_bound(payments, *shown, {}, [](const LedgerInfo* row) { return row->Inserted(); });
    if (payment != payments.end()) (*payment)->choreEvents.push_back(chore);
  }
}

// Takes only the page whose turn it is: after pages 0 and 1, only 2. A repeated, early or invalid
// page returns false and changes nothing. An accepted page moves the index on even if it yields no
// rows.
bool LedgerBook::InsertPage(int index, const HistoryData& page, const Allowance& child, int viewKey) {
  if (index != m_nextHistoryIndex || !page.IsValid()) return false;
  InsertData(false, child, viewKey, page.daytotals, page.events, page.choreevents);
  ++m_nextHistoryIndex;
  m_loader.reset();
  return true;
}

void LedgerBook::PageFailed(int index) {
  if (index != m_nextHistoryIndex) return;
  // A new loader for the same index, so ApplyFilter keeps it; it carries over the callback and
  // waits until Scrolled releases it.
  m_loader = std::make_shared<LedgerInfo>(index, m_loader ? m_loader->onHistoryLoadCallback : nullptr);
  m_loader->SetWaitsForScroll(true);
}

void LedgerBook::Scrolled() {
  if (m_loader) m_loader->SetWaitsForScroll(false);
}

LedgerBook::Shown LedgerBook::ApplyFilter(const LedgerFilter& filter, int historyCount,
                                          const LedgerInfo::MenuCallback& onMenu,
                                          const LedgerInfo::RowCallback& onHistoryLoad) {
  Shown shown;
  for (const LedgerInfoPtr& row : m_all) {
    const BaseEventPtr& event = row->EventItem();
    // Hiding the unapproved overrides the other two switches, which are then not looked at.
    if (filter.hideUnapproved) {
      if (!row->HasAdjustment()) continue;
    } else {
      if (filter.hideIgnored && event && event->IsIgnored()) continue;
      const ChoreEvent* chore = row->AsChoreEvent();
      if (filter.hideNotDone && chore && chore->done == 0) continue;
    }
    if (!row->HasKeywords(filter.keywords, filter.allKeywords)) continue;
    row->PopupMenuEvent = onMenu;
    shown.rows.push_back(row);
  }
  // Counted before the loader is added: 7 matches out of 10 give 7 visible and 3 hidden, though
  // rows holds 8 with the loader.
  shown.visible = static_cast<int>(shown.rows.size());
  shown.hidden = static_cast<int>(m_all.size()) - shown.visible;
  if (m_nextHistoryIndex < historyCount) {
    // A loader for the same page is reused, so filtering again doesn't lose its wait for a scroll.
    if (!m_loader || m_loader->HistoryIndex() != m_nextHistoryIndex)
      m_loader = std::make_shared<LedgerInfo>(m_nextHistoryIndex, onHistoryLoad);
    m_loader->onHistoryLoadCallback = onHistoryLoad;
    shown.rows.push_back(m_loader);
  }
  return shown;
}

}  // namespace kelvo
