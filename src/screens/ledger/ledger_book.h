#pragma once

#include <QStringList>
#include <map>
#include <optional>
#include <vector>

#include "model/allowance.h"
#include "screens/ledger/ledger_info.h"

namespace kelvo {

// One day of a batch, for the account or accounts on view: its balances at the start and end, and its events.
class LedgerDay {
 public:
  LedgerDay() = default;
  explicit LedgerDay(const TQDate& date) : Date(date) {}
  explicit LedgerDay(const AllowanceDayTotal& total)
      : Date(total.Date()), startDV(total.startDV), endDV(total.totalDV), m_validStartEnd(true) {}

  bool HasValidStartEnd() const { return m_validStartEnd; }
  // Adds another account's balances of the same day.
  void AddDayTotal(const AllowanceDayTotal& total);
  // A day without balances of its own continues from `valid`: from its start when that day is later, else from its
  // end.
  void SetStartEnd(const LedgerDay& valid);
  // The day's rows, newest first, each with the balance after it.
  std::vector<LedgerInfoPtr> GetLedgerInfos(const Allowance& child,
                                            const std::map<int, AllowanceEventPtr>& parentPayments,
                                            const std::map<int, ChoreEventPtr>& parentChores, bool live) const;

  TQDate Date;
  Decimal startDV;
  Decimal endDV;
  std::vector<BaseEventPtr> ListEvents;

 private:
  bool m_validStartEnd = false;
};

// The filter options of the ledger, as the screen's toggles and keyword field hold them.
struct LedgerFilter {
  bool hideUnapproved = true;
  bool hideIgnored = true;
  bool hideNotDone = true;
  bool allKeywords = false;
  QStringList keywords;
};

// Keywords from the keyword field: commas count as blanks.
QStringList SplitKeywords(const QString& text);

// A child's ledger for one account view: the rows of the current events and of each archive page loaded so far, with
// running balances, and the rows that pass the filter. It knows nothing of windows.
class LedgerBook {
 public:
  struct Shown {
    std::vector<LedgerInfoPtr> rows;
    int visible = 0;
    int hidden = 0;
  };

  // Builds the rows of one batch and adds them after those there are. A live batch starts the ledger again.
  void InsertData(bool live, const Allowance& child, int viewKey, const std::vector<AllowanceDayTotalPtr>& dayTotals,
                  const std::vector<AllowanceEventPtr>& events, const std::vector<ChoreEventPtr>& choreEvents);
  void InsertLive(const Allowance& child, int viewKey) {
    InsertData(true, child, viewKey, child.DayTotals, child.Events, child.ChoreEvents);
  }
  // Archive page `index` has come; pages that aren't the next one are left alone. True when it was taken.
  bool InsertPage(int index, const HistoryData& page, const Allowance& child, int viewKey);
  // The next page couldn't be fetched: its loader row asks again only once the user has scrolled.
  void PageFailed(int index);
  // The rows that pass, with the loader row of the next archive page at the end while there is one.
  Shown ApplyFilter(const LedgerFilter& filter, int historyCount, const LedgerInfo::MenuCallback& onMenu,
                    const LedgerInfo::RowCallback& onHistoryLoad);
  // After a scroll: a loader row that waits for one may ask for its page again.
  void Scrolled();
  void Clear();

  const std::vector<LedgerInfoPtr>& All() const { return m_all; }
  int NextHistoryIndex() const { return m_nextHistoryIndex; }
  LedgerInfo::RowCallback onChanged;

 private:
  std::vector<LedgerInfoPtr> m_all;
  int m_nextHistoryIndex = 0;
  LedgerInfoPtr m_loader;
};

}  // namespace kelvo
