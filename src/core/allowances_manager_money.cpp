/*
 * Sends changes to children and their money to the server and folds each answer into the list. The
 * merges hand SetAllowances a whole list, either the answer's own or a changed copy of the held
 * one, so that it can work out which events to raise. Money moves share TakeChild, which takes one
 * child from the answer, while changes to the ledger share TakeEvents, which takes the child
 * together with its events. A reminder changes nothing here.
 */
#include "core/allowances_manager.h"
#include "core/merge_then.h"
#include "model/forms.h"
#include "platform/jpeg.h"
#include "service/allowance_server.h"

namespace kelvo {

void AllowancesManager::LoadAllowances(Callback<> onSuccess, FailureCallback onFailure) {
  const auto merge = [this](const AllowanceArrayResponse& response) {
    if (!response.hasData) return;
    SetAllowances(response.data);
    emit AllowancesRefreshed();
  };
  m_server.GetAllowances(MergeThen<AllowanceArrayResponse>(this, onSuccess, merge), onFailure);
}

void AllowancesManager::CreateAllowance(const QString& name, const Decimal& total, Callback<> onSuccess,
                                        FailureCallback onFailure) {
  // The answer is used only for its key, so the child is built from the name and total that were
  // sent. Its other fields keep their defaults until a later load.
  const auto merge = [this, name, total](const AllowancePkResponse& response) {
    const int pk = response.data.allowancepk;
    // The refresh that the change sets off can bring the child before this answer does.
    if (pk <= 0 || GetAllowance(pk)) return;
    std::vector<AllowancePtr> children = m_listAllowances;
    // The reference is to the record, which the shared pointer owns, so moving the list below
    // doesn't disturb it.
    Allowance& child = *children.emplace_back(std::make_shared<Allowance>());
    child.allowancepk = pk;
    child.name = name;
    child.totalDV = total;
    SetAllowances(std::move(children));
  };
  m_server.AddAllowance(name, total, MergeThen<AllowancePkResponse>(this, onSuccess, merge), onFailure);
}

void AllowancesManager::RemoveAllowance(int allowancePk, Callback<> onSuccess, FailureCallback onFailure) {
  // The answer's own list isn't read; the child is taken out of whatever is held by now. If it has
  // already gone, no removal is announced, but AllowancesRefreshed still fires.
  const auto merge = [this, allowancePk](const AllowanceArrayResponse&) {
    std::vector<AllowancePtr> children = m_listAllowances;
    std::erase_if(children, [=](const AllowancePtr& child) { return child->allowancepk == allowancePk; });
    SetAllowances(std::move(children));
  };
  m_server.DeleteAllowance(allowancePk, MergeThen<AllowanceArrayResponse>(this, onSuccess, merge), onFailure);
}

void AllowancesManager::UpdateAllowance(const Allowance& allowance, const QImage& avatar,
                                        const AccountPictures& accountPictures, Callback<> onSuccess,
                                        FailureCallback onFailure) {
  FileParts accountImages;
  for (const auto& [key, picture] : accountPictures) {
    // A picture that encodes to no bytes is left out, so the account's key isn't sent with an
    // empty image.
    if (const QByteArray bytes = EncodeJpeg(picture); !bytes.isEmpty()) accountImages.emplace_back(key, bytes);
  }
  // Keeps the key by value, because the caller's record is only borrowed and may be gone when the
  // answer arrives.
  const auto merge = [this, pk = allowance.allowancepk](const AllowanceArrayResponse& response) {
    // The answer holds a list, but only this child is taken from it. If it isn't there, Find gives
    // null, which ReplaceChild ignores.
    ReplaceChild(Find(response.data, pk));
    // Raised whether or not the record differs; SetAllowances by itself announces only a
    // difference.
    emit AllowanceUpdated(pk);
  };
  m_server.SetAllowanceParams(allowance.allowancepk, AllowanceDetails(&allowance), EncodeJpeg(avatar), accountImages,
                              MergeThen<AllowanceArrayResponse>(this, onSuccess, merge), onFailure);
}

void AllowancesManager::SendChoreReminder(int allowancePk, const QString& message, Callback<> onSuccess,
                                          FailureCallback onFailure) {
  m_server.SendChoreReminder(allowancePk, message, IgnoreAnswerThen(onSuccess), onFailure);
}

// Nothing is worked out here: the held balance stays as it is until the answer brings the child
// with its new one. Reward, Deduct, Transfer and SetLevel work the same way.
void AllowancesManager::Spend(int allowancePk, int accountPk, const Decimal& value, const QString& description,
                              Callback<> onSuccess, FailureCallback onFailure) {
  m_server.AllowanceSpend(allowancePk, accountPk, value, description, TakeChild(onSuccess), onFailure);
}

void AllowancesManager::Reward(int allowancePk, int accountPk, const Decimal& value, const QString& description,
                               Callback<> onSuccess, FailureCallback onFailure) {
  m_server.AllowanceReward(allowancePk, accountPk, value, description, TakeChild(onSuccess), onFailure);
}

void AllowancesManager::Deduct(int allowancePk, int accountPk, const Decimal& value, const QString& description,
                               Callback<> onSuccess, FailureCallback onFailure) {
  m_server.AllowanceDeduct(allowancePk, accountPk, value, description, TakeChild(onSuccess), onFailure);
}

void AllowancesManager::Transfer(int allowancePk, int fromPk, int toPk, const Decimal& amount,
                                 const QString& description, Callback<> onSuccess, FailureCallback onFailure) {
  m_server.AllowanceTransfer(allowancePk, fromPk, toPk, amount, description, TakeChild(onSuccess), onFailure);
}

void AllowancesManager::SetLevel(int allowancePk, int value, const QString& description, Callback<> onSuccess,
                                 FailureCallback onFailure) {
  m_server.AllowanceSetLevel(allowancePk, value, description, TakeChild(onSuccess), onFailure);
}

// Only the key of the record is used. What the approval did to the child and its ledger is read
// from the answer.
void AllowancesManager::ApproveEvents(const Allowance& allowance, const EventsApprovalDetails& details,
                                      bool sendNotification, Callback<> onSuccess, FailureCallback onFailure) {
  m_server.AllowanceApproveEvent(allowance.allowancepk, details, sendNotification, TakeEvents(onSuccess), onFailure);
}

void AllowancesManager::DeleteAllowanceEvent(const Allowance& allowance, int eventpk, Callback<> onSuccess,
                                             FailureCallback onFailure) {
  m_server.AllowanceDeleteEvent(allowance.allowancepk, eventpk, TakeEvents(onSuccess), onFailure);
}

void AllowancesManager::ReplaceChild(const AllowancePtr& child) {
  std::vector<AllowancePtr> children = m_listAllowances;
  // With Drop, what had been loaded for the old record isn't carried over, so a ledger from before
  // the change can't pass for the current one. A null or unknown child leaves the list alone and
  // raises no event.
  if (child && Replace(children, child, Caches::Drop)) SetAllowances(std::move(children));
}

Callback<const AllowanceResponse&> AllowancesManager::TakeChild(Callback<> onSuccess) {
  const auto merge = [this](const AllowanceResponse& response) { ReplaceChild(response.data.allowance); };
  return MergeThen<AllowanceResponse>(this, onSuccess, merge);
}

Callback<const EventsArraysResponse&> AllowancesManager::TakeEvents(Callback<> onSuccess) {
  return MergeThen<EventsArraysResponse>(this, onSuccess, [this](const EventsArraysResponse& response) {
    // Refers into the answer and not into the list, so it stays valid after the list is moved
    // away.
    const AllowancePtr& child = response.data.allowance;
    if (!child) return;
    std::vector<AllowancePtr> children = m_listAllowances;
    // Must come before SetLoadedEvents. Keep copies data from the old record into the new one, and
    // done afterwards it could put old data over the ledger that has just arrived.
    Replace(children, child, Caches::Keep);
    SetLoadedEvents(*child, response.data);
    SetAllowances(std::move(children));
    emit EventsUpdated(child->allowancepk);
  });
}

}  // namespace kelvo
