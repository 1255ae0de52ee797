#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "model/chore_assignment.h"
#include "model/events.h"
#include "model/extra_account.h"
#include "model/history.h"

namespace kelvo {

// The part of a child's record that the service sends.
struct AllowanceFields {
  // When the service last changed the child.
  qint64 updated = 0;
  QString name;
  QString pin;
  // -n while the next n payments are withheld.
  int level = 0;
  QString image;
  int order = 0;
  int unapproved = 0;
  int avatar = 0;
  int allowancepk = 0;
  // Chores, and required ones among them, that are still to do today.
  int chorestoday = 0;
  int requiredtoday = 0;
  // The main balance.
  Uncopied<QString> total;
  Decimal totalDV;
  Uncopied<QString> daily;
  Decimal dailyDV;
  Uncopied<QString> weekly;
  Decimal weeklyDV;
  Uncopied<QString> monthly;
  Decimal monthlyDV;
  qint64 inserted = 0;
  int chorecount = 0;
  ChoreEventPtr nextchore;
  ChoreEventPtr lastchore;
  // Oldest first.
  std::vector<AllowanceHistoryPtr> history;
  std::vector<ExtraAccountPtr> extraaccounts;
};

// One child: what the service sends, and the chores and history that the app loads on demand.
class Allowance : public AllowanceFields {
 public:
  static constexpr int SAVINGS_ACCOUNT_PK = 0;
  static constexpr int ALL_ACCOUNTS_PK = -1;

  // Enough of a child to show a name and a picture.
  struct BasicDisplayInfo {
    BasicDisplayInfo() = default;
    BasicDisplayInfo(const Allowance& child)
        : allowancepk(child.allowancepk), name(child.name), image(child.image), avatar(child.avatar) {}
    bool operator==(const BasicDisplayInfo&) const = default;

    int allowancepk = 0;
    QString name;
    QString image;
    int avatar = 0;
  };

  Allowance() = default;
  // Copies the loaded records, shares the extra accounts and the next and last chore, and starts without archive pages.
  Allowance(const Allowance& allowance);
  Allowance& operator=(const Allowance&) = delete;

  void Read(JsonReader& reader);
  void OnBeforeSerialize();
  void OnAfterDeserialize();

  // Takes over what was loaded for the old record, unless the child has changed since.
  void CopyNonProfileData(const Allowance& allowance);
  // Events, day totals and the next and last chore count as equal only when they are the very same objects.
  bool Equals(const Allowance* other) const;

  bool HasChoreAssignments() const { return chorecount > 0; }
  bool HasChoresAssignedToday() const { return nextchore || lastchore; }
  bool HasRequiredChoresTodo(const QString& isodate) const;
  bool HasPasscode() const { return !pin.isEmpty(); }

  ExtraAccountPtr GetExtraAccount(int accountpk) const;
  QString GetAccountName(int extraaccountpk) const;
  // The other side of a transfer.
  std::optional<QString> GetOtherAccountName(const AllowanceEvent& aevent) const;
  Decimal GetAccountTotal(int extraaccountpk) const;
  Decimal GetAllAccountsTotal() const;
  // Copies.
  std::vector<ExtraAccountPtr> GetAccountsAtGoal() const;
  int GetAccountsAtGoalCount() const;
  // The first day with data for the account. None while nobody is signed in.
  std::optional<TQDate> GetDataStartDate(int accountpk) const;

  int getHistoryCount() const { return static_cast<int>(history.size()); }
  // The unbroken run of fetched pages, from the newest back.
  int getLoadedHistoryCount() const;
  // The archive page `rindex` places before the newest, or those that touch the days `date1` to `date2`. Each is
  // delivered at once, and again later if it was LOADING. Where there is no such page, an EMPTY one is delivered.
  void getHistory(int rindex, const Callback<int, const HistoryDataPtr&>& gotHistoryAction) const;
  void getHistory(const TQDate& date1, const TQDate& date2, const HistoryCache::PageCallback& gotHistoryAction) const;

  std::vector<ChoreAssignmentPtr> ChoreAssignments;
  std::vector<AllowanceEventPtr> Events;
  std::vector<ChoreEventPtr> ChoreEvents;
  // Oldest first.
  std::vector<AllowanceDayTotalPtr> DayTotals;
  bool IsEventsLoad = false;
  bool IsAssignmentsLoad = false;

 private:
  void CopyLoadedRecords(const Allowance& allowance);

  std::shared_ptr<HistoryCache> m_mapHistoryData = std::make_shared<HistoryCache>();
};

using AllowancePtr = std::shared_ptr<Allowance>;

}  // namespace kelvo
