#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "model/allowance.h"
#include "platform/single_instance.h"
#include "service/error_response.h"

namespace kelvo {

class AllowanceServer;
class ChoreEventDetails;
class EventsApprovalDetails;
class ProfileManager;
struct AllowanceResponse;
struct ChoreEventData;
struct EventsArraysResponse;
struct EventsData;
struct MultiAssignmentDetails;
struct MultiChoreAssignmentResponse;
struct MultipleMultiAssignmentDetails;

// The family's children, with whatever has been loaded for each, and every call that changes them. An answer is merged
// wholly or not at all; then the events fire, and the caller's success runs last. A failure changes nothing. Screens
// edit copies of the records. In every call a null picture means none.
class AllowancesManager : public QObject, public SingleInstance<AllowancesManager> {
  Q_OBJECT

 public:
  using AccountPictures = std::vector<std::pair<QString, QImage>>;
  using ChoreEventCallback = Callback<const ChoreEventPtr&>;

  AllowancesManager(AllowanceServer& server, ProfileManager& profileManager)
      : m_server(server), m_profileManager(profileManager) {}

  // In the service's order.
  const std::vector<AllowancePtr>& Allowances() const { return m_listAllowances; }
  std::vector<int> AllowancePKs() const;
  // In the order that the family has chosen.
  const std::vector<AllowancePtr>& SortedAllowances();
  std::vector<AllowancePtr> AllowancesAlphabetical() const;
  std::vector<int> AllowancePKsAlphabetical() const;
  AllowancePtr GetAllowance(int allowancePk) const;

  bool AnyChildHasChoreAssignments() const;
  bool AllAssignmentsLoaded() const;
  bool AllAssignmentsAndEventsLoaded() const;
  // Among the loaded assignments, by the children's names.
  std::vector<ChoreAssignmentPtr> GetChoreAssignmentsForGroup(int groupid) const;

  // Replaces the list and announces how it differs from the old one.
  void SetAllowances(std::vector<AllowancePtr> allowances);
  // Also drops the selection. Raises no event.
  void Clear();

  // -1 for none. A selection outlives its child, and CurrentAllowance is then null.
  int SelectedAllowancePk() const { return m_selectedAllowancePk; }
  AllowancePtr CurrentAllowance() const { return GetAllowance(m_selectedAllowancePk); }
  // A user's click is announced even when it selects the same child again.
  void SetSelectedAllowance(int selectedAllowance, bool bUserClick = false);
  void SetSelectedAllowanceNoNotify(int selectedAllowance) { m_selectedAllowancePk = selectedAllowance; }

  // Children and their money (allowances_manager_money.cpp). Account key 0 is the main balance.
  void LoadAllowances(Callback<> onSuccess, FailureCallback onFailure);
  void CreateAllowance(const QString& name, const Decimal& total, Callback<> onSuccess, FailureCallback onFailure);
  void RemoveAllowance(int allowancePk, Callback<> onSuccess, FailureCallback onFailure);
  void UpdateAllowance(const Allowance& allowance, const QImage& avatar, const AccountPictures& accountPictures,
                       Callback<> onSuccess, FailureCallback onFailure);
  void SendChoreReminder(int allowancePk, const QString& message, Callback<> onSuccess, FailureCallback onFailure);
  void Spend(int allowancePk, int accountPk, const Decimal& value, const QString& description, Callback<> onSuccess,
             FailureCallback onFailure);
  void Reward(int allowancePk, int accountPk, const Decimal& value, const QString& description, Callback<> onSuccess,
              FailureCallback onFailure);
  void Deduct(int allowancePk, int accountPk, const Decimal& value, const QString& description, Callback<> onSuccess,
              FailureCallback onFailure);
  void Transfer(int allowancePk, int fromPk, int toPk, const Decimal& amount, const QString& description,
                Callback<> onSuccess, FailureCallback onFailure);
  void SetLevel(int allowancePk, int value, const QString& description, Callback<> onSuccess,
                FailureCallback onFailure);
  void ApproveEvents(const Allowance& allowance, const EventsApprovalDetails& details, bool sendNotification,
                     Callback<> onSuccess, FailureCallback onFailure);
  void DeleteAllowanceEvent(const Allowance& allowance, int eventpk, Callback<> onSuccess, FailureCallback onFailure);

  // Chores and history (allowances_manager_chores.cpp). These two fill `allowance` and the held record of that child.
  void LoadEvents(const AllowancePtr& allowance, Callback<> onSuccess, FailureCallback onFailure);
  void LoadChoreAssignments(const AllowancePtr& allowance, Callback<> onSuccess, FailureCallback onFailure);
  void LoadAllChoreAssignments(Callback<> onSuccess, FailureCallback onFailure);
  void LoadAllEventsAndChoreAssignments(Callback<> onSuccess, FailureCallback onFailure);
  // These two hand over the resulting chore event, or null.
  void SetChoreEvent(int allowancePk, const ChoreEventDetails& details, const QImage& donePhoto,
                     ChoreEventCallback onSuccess, FailureCallback onFailure);
  void SetChoreEventDoneImage(int allowancePk, const ChoreEventDetails& details, const QImage& donePhoto,
                              ChoreEventCallback onSuccess, FailureCallback onFailure);
  void SetChoreOrder(int allowancePk, const std::vector<int>& assignmentPks, Callback<> onSuccess,
                     FailureCallback onFailure);
  void SetSingleMultiChoreAssignment(const MultiAssignmentDetails& details, const std::optional<QByteArray>& bytesImage,
                                     Callback<> onSuccess, FailureCallback onFailure);
  void SetMultipleMultiChoreAssignments(const MultipleMultiAssignmentDetails& details, Callback<> onSuccess,
                                        FailureCallback onFailure);

 signals:
  // A new list raises these three for the children that differ, and then AllowancesRefreshed.
  void AllowanceCreated(int allowancePk);
  void AllowanceUpdated(int allowancePk);
  void AllowanceRemoved(int allowancePk);
  void AllowancesRefreshed();
  void EventsUpdated(int allowancePk);
  void AssignmentsRefreshed(int allowancePk);
  void OnSelectedAllowanceChanged(int allowancePk, bool bUserClick);

 private:
  enum class Caches { Keep, Drop };
  enum class Announce { Assignments, AssignmentsAndEvents };

  static AllowancePtr Find(const std::vector<AllowancePtr>& children, int allowancePk);
  // False when the list has no such child.
  static bool Replace(std::vector<AllowancePtr>& children, const AllowancePtr& child, Caches caches);
  static void SetLoadedEvents(Allowance& child, const EventsData& data);
  static ChoreEventPtr MergeChoreEvents(std::vector<AllowancePtr>& children, int allowancePk,
                                        const ChoreEventData& data);
  static void PutChoreEvent(const std::vector<AllowancePtr>& children, const ChoreEventPtr& event);

  void UpdateSortedView();
  void ReplaceChild(const AllowancePtr& child);
  void DistributeAssignments(const std::vector<ChoreAssignmentPtr>& assignments, Announce announce);
  Callback<const AllowanceResponse&> TakeChild(Callback<> onSuccess);
  Callback<const EventsArraysResponse&> TakeEvents(Callback<> onSuccess);
  Callback<const MultiChoreAssignmentResponse&> TakeChoreGroups(Callback<> onSuccess);

  AllowanceServer& m_server;
  ProfileManager& m_profileManager;
  int m_selectedAllowancePk = -1;
  std::vector<AllowancePtr> m_listAllowances;
  int m_lastSortOrder = -1;
  std::vector<AllowancePtr> m_listSortedAllowances;
};

}  // namespace kelvo
