#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

#include "controls/lists/row_data.h"
#include "model/events.h"
#include "platform/callback.h"

namespace kelvo {

class Allowance;

// One row of a child's ledger: a money event with what it did to the balance and the balance after it, or the row at
// the end of the list that fetches the next archive page. What the row's view changes while it is shown (whether it
// is open, whether its page was asked for) lives here too, so that a reused view shows the row as it was left.
class LedgerInfo : public BaseScrollData<LedgerInfo> {
 public:
  // What the row's menu offers.
  struct MenuOptions {
    bool edit = false;
    bool approve = false;
    bool unapprove = false;
    bool del = false;
    bool show() const { return edit || approve || unapprove || del; }
  };

  using RowCallback = Callback<const LedgerInfo&>;
  using MenuCallback = Callback<const LedgerInfo&, const QRectF&>;

  // An event row; `live` tells the child's current events from an archive page's.
  LedgerInfo(BaseEventPtr event, const Decimal& balance, bool live);
  // The loader row of archive page `historyIndex`, counted from the newest.
  LedgerInfo(int historyIndex, RowCallback onHistoryLoad);

  RowCallback onChangedCallback;
  RowCallback onHistoryLoadCallback;
  MenuCallback PopupMenuEvent;
  // The payment or reward chore that caused an automatic transfer.
  AllowanceEventPtr parentAllowanceEvent;
  ChoreEventPtr parentChoreEvent;
  QString accountName;
  QString otherAccountName;
  // The required chores that counted towards a current payment.
  std::vector<ChoreEventPtr> choreEvents;

  TQDate Inserted() const { return m_event ? m_event->Inserted() : TQDate(); }
  int HistoryIndex() const { return m_historyindex; }
  bool IsLiveData() const { return m_liveData; }
  bool IsDataLoader() const { return static_cast<bool>(onHistoryLoadCallback); }
  const BaseEventPtr& EventItem() const { return m_event; }
  const AllowanceEvent* AsAllowanceEvent() const { return dynamic_cast<const AllowanceEvent*>(m_event.get()); }
  const ChoreEvent* AsChoreEvent() const { return dynamic_cast<const ChoreEvent*>(m_event.get()); }
  bool IsAllowanceEvent() const { return AsAllowanceEvent() != nullptr; }
  bool IsChoreEvent() const { return AsChoreEvent() != nullptr; }
  bool IsAutoTransfer() const;
  bool IsLiveAllowancePaymentWithValue() const;
  bool HasAdjustment() const { return !m_adjustment.IsZero(); }
  int EventPK() const { return m_event ? m_event->pk : -1; }

  const Decimal& AdjustmentDV() const { return m_adjustment; }
  void SetAdjustmentDV(const Decimal& value) { m_adjustment = value; }
  const Decimal& BalanceDV() const { return m_balance; }
  void SetBalanceDV(const Decimal& value) { m_balance = value; }
  bool DataWasRequested() const { return m_dataWasRequested; }
  void SetDataWasRequested(bool requested) const { m_dataWasRequested = requested; }
  // A loader row whose page failed asks again only after the next scroll, not over and over while it is in sight.
  bool WaitsForScroll() const { return m_waitsForScroll; }
  void SetWaitsForScroll(bool waits) const { m_waitsForScroll = waits; }
  bool CanRequestPage() const { return IsDataLoader() && !m_dataWasRequested && !m_waitsForScroll; }
  bool IsExpanded() const { return m_expanded; }
  void SetIsExpanded(bool expanded) const { m_expanded = expanded; }

  void loadHistory() const { onHistoryLoadCallback(*this); }
  void PopupMenu(const QRectF& screenRect) const { PopupMenuEvent(*this, screenRect); }

  QStringList GetDisplayTextLines() const;
  QString GetAllowanceEventNameText(const AllowanceEvent& event) const;
  QString GetAllowanceEventLine2(const AllowanceEvent& event) const;
  QString GetAllowanceEventLine3(const AllowanceEvent& event) const;
  bool HasKeywords(const QStringList& keywords, bool allWords) const;
  MenuOptions GetMenuOptions() const;

  bool operator==(const LedgerInfo& other) const;
  // The newer row is the greater one.
  int CompareTo(const LedgerInfo* other) const;

 private:
  BaseEventPtr m_event;
  bool m_liveData = false;
  Decimal m_adjustment;
  Decimal m_balance;
  mutable bool m_dataWasRequested = false;
  mutable bool m_expanded = false;
  mutable bool m_waitsForScroll = false;
  int m_historyindex = -1;
};

using LedgerInfoPtr = std::shared_ptr<LedgerInfo>;

// The name of an entry's kind, for kinds that have no text of their own.
QString EventCodeName(AllowanceEvent::EventCodes code);
// The type of a money chore as shown in the ledger; empty for a required chore.
QString ChoreKindText(const ChoreEvent& chore);
// How much of `whole` the `part` is, in whole percent from 0 to 100, halves to the even one. None for a whole of 0 or
// less, of which no share can be told.
std::optional<int> PercentOfWhole(const Decimal& part, const Decimal& whole);

}  // namespace kelvo
