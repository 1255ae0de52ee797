/*
 * Holds one profile and makes the other stores follow it. A call whose answer carries a profile
 * goes out with TakeProfile, which hands that profile to SetCurrentUser. There the chore
 * definitions, the lock and the children store are brought into line before RefreshedProfile is
 * raised. UpdatePin instead changes the held profile in place.
 */
#include "core/profile_manager.h"

#include <algorithm>

#include "core/allowances_manager.h"
#include "core/chore_definitions_manager.h"
#include "core/merge_then.h"
#include "service/allowance_server.h"
#include "service/auth_manager.h"

namespace kelvo {

void ProfileManager::SetCurrentUser(UserProfilePtr profile) {
  // False when either profile is missing, so a first sign-in and a sign-out both clear the
  // definitions and close the lock. It also keeps a null `profile` from being read for its
  // passcode two lines down. With the same userpk, a passcode that went from 1234 to 5678 closes
  // the lock but keeps the definitions.
  const bool isSameFamily = profile && m_userProfile && profile->userpk == m_userProfile->userpk;
  if (!isSameFamily) ChoreDefinitionsManager::Instance().Clear();
  if (!isSameFamily || profile->adminpin != m_userProfile->adminpin) Lock();
  m_userProfile = std::move(profile);

  // Filled before RefreshedProfile, so that its listeners find the new children. Without a profile
  // the empty list goes in and replaces the old children.
  std::vector<AllowancePtr> children;
  if (m_userProfile) children = m_userProfile->allowances;
  AllowancesManager::Instance().SetAllowances(std::move(children));
  emit RefreshedProfile();
}

void ProfileManager::Lock() {
  m_isLock = true;
  emit LockStateChanged();
}

void ProfileManager::Unlock(const std::optional<QString>& pin) {
  if (!pin || !m_userProfile || *pin != m_userProfile->adminpin) return;
  m_isLock = false;
  emit LockStateChanged();
}

void ProfileManager::PreHandleResponse(const IBaseResponse& response) {
  // An answer without a token leaves the one in use untouched.
  if (!response.AuthToken().isEmpty()) AuthManager::Instance().SetToken(response.AuthToken());
}

// The notice of this device's own change then carries nothing new, and sets off no refresh.
void ProfileManager::PostHandleResponse(const IBaseResponse& response) {
  // The count never goes down: with 9 held, an answer carrying 7 leaves 9, and one carrying 12
  // makes it 12.
  if (m_userProfile) m_userProfile->updatecount = std::max(m_userProfile->updatecount, response.UpdateCount());
}

void ProfileManager::GetTimeZones(Callback<> onSuccess, FailureCallback onFailure) {
  const auto merge = [this](const TimeZonesResponse& response) { m_listTimeZoneData = response.data; };
  m_server.GetTimeZones(MergeThen<TimeZonesResponse>(this, onSuccess, merge), onFailure);
}

void ProfileManager::UpdateProfile(const UserDetails& userDetails, Callback<> onSuccess, FailureCallback onFailure) {
  m_server.SetUserDetails(userDetails, TakeProfile(onSuccess), onFailure);
}

void ProfileManager::UpdateSortOrder(int sortOrder, const std::vector<int>& ordersPk, Callback<> onSuccess,
                                     FailureCallback onFailure) {
  m_server.SetChildSort(sortOrder, ordersPk, TakeProfile(onSuccess), onFailure);
}

void ProfileManager::UpdatePin(const QString& adminPin, Callback<> onSuccess, FailureCallback onFailure) {
  // Stores the passcode that was sent, not one from the answer. Going through SetCurrentUser with
  // a changed passcode would close the lock.
  const auto takePin = [=, this](const UserResponse&) {
    if (!m_userProfile) return onFailure(nullptr);
    m_userProfile->adminpin = adminPin;
    emit RefreshedProfile();
    onSuccess();
  };
  m_server.SetAdminPin(adminPin, {this, takePin}, onFailure);
}

void ProfileManager::SendPasscodeEmail(Callback<> onSuccess, FailureCallback onFailure) {
  m_server.SendPasscodeEmail(IgnoreAnswerThen(onSuccess), onFailure);
}

void ProfileManager::GetCodeToDeleteAccount(Callback<> onSuccess, FailureCallback onFailure) {
  m_server.GetCodeToDeleteAccount(IgnoreAnswerThen(onSuccess), onFailure);
}

void ProfileManager::DeleteAccountWithCode(const QString& code, Callback<> onSuccess, FailureCallback onFailure) {
  m_server.DeleteAccountWithCode(code, IgnoreAnswerThen(onSuccess), onFailure);
}

void ProfileManager::ImageSearch(const QString& search, Callback<const ImageSearchResponse&> onSuccess,
                                 FailureCallback onFailure) {
  m_server.ImageSearch(search, onSuccess, onFailure);
}

Callback<const UserResponse&> ProfileManager::TakeProfile(Callback<> onSuccess) {
  return MergeThen<UserResponse>(this, onSuccess, [this](const UserResponse& answer) { SetCurrentUser(answer.data); });
}

}  // namespace kelvo
