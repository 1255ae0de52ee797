#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <vector>

#include "model/user_profile.h"
#include "platform/single_instance.h"
#include "service/error_response.h"

namespace kelvo {

class AllowanceServer;
class IBaseResponse;
class UserDetails;
struct ImageSearchResponse;
struct UserResponse;

// Holds the signed-in family's profile and this device's parental lock, and runs the calls that concern the account.
class ProfileManager : public QObject, public SingleInstance<ProfileManager> {
  Q_OBJECT

 public:
  explicit ProfileManager(AllowanceServer& server) : m_server(server) {}

  UserProfilePtr CurrentUser() const { return m_userProfile; }
  bool IsEmpty() const { return !m_userProfile; }
  // Hands the profile's children to the children store. The lock stays open only for the same family and passcode.
  void SetCurrentUser(UserProfilePtr profile);
  void Clear() { SetCurrentUser(nullptr); }
  void OnRefreshedProfile() { emit RefreshedProfile(); }

  // Whether the lock is in use at all is a device setting, which is not looked at here.
  bool IsLock() const { return m_isLock; }
  void Lock();
  // A wrong passcode changes nothing.
  void Unlock(const std::optional<QString>& pin);
  void FireLockStateChanged() { emit LockStateChanged(); }

  // These run before and after the success callback of every successful answer.
  void PreHandleResponse(const IBaseResponse& response);
  void PostHandleResponse(const IBaseResponse& response);

  void GetTimeZones(Callback<> onSuccess, FailureCallback onFailure);
  const std::optional<std::vector<TimeZoneData>>& TimeZonesDatas() const { return m_listTimeZoneData; }
  void ClearTimeZonesDatas() { m_listTimeZoneData.reset(); }

  void UpdateProfile(const UserDetails& userDetails, Callback<> onSuccess, FailureCallback onFailure);
  void UpdateSortOrder(int sortOrder, const std::vector<int>& ordersPk, Callback<> onSuccess,
                       FailureCallback onFailure);
  // Leaves the lock as it is. Fails with a null error when no profile is held.
  void UpdatePin(const QString& adminPin, Callback<> onSuccess, FailureCallback onFailure);
  void SendPasscodeEmail(Callback<> onSuccess, FailureCallback onFailure);
  void GetCodeToDeleteAccount(Callback<> onSuccess, FailureCallback onFailure);
  void DeleteAccountWithCode(const QString& code, Callback<> onSuccess, FailureCallback onFailure);
  void ImageSearch(const QString& search, Callback<const ImageSearchResponse&> onSuccess, FailureCallback onFailure);

 signals:
  // The profile was replaced, cleared or changed in place.
  void RefreshedProfile();
  // Also raised when nothing changed but the controls that depend on the lock should be redrawn.
  void LockStateChanged();

 private:
  Callback<const UserResponse&> TakeProfile(Callback<> onSuccess);

  AllowanceServer& m_server;
  UserProfilePtr m_userProfile;
  bool m_isLock = true;
  std::optional<std::vector<TimeZoneData>> m_listTimeZoneData;
};

}  // namespace kelvo
