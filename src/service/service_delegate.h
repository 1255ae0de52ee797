#pragma once

#include <QString>
#include <memory>

namespace kelvo {

class IBaseResponse;
class UserProfile;

// What the service layer needs from the layers above it: the profile, the stores and a few facts about the device.
class ServiceDelegate {
 public:
  virtual ~ServiceDelegate() = default;

  virtual std::shared_ptr<UserProfile> CurrentUser() const = 0;
  virtual void SetCurrentUser(const std::shared_ptr<UserProfile>& profile) = 0;

  // These run before and after the success callback of every successful answer.
  virtual void PreHandleResponse(const IBaseResponse& response) = 0;
  virtual void PostHandleResponse(const IBaseResponse& response) = 0;

  // Keeps the login and the password for the next start, and notes that this device has been signed in.
  virtual void StoreCredentials(const QString& login, const QString& password) = 0;
  // Empties the stored login and password.
  virtual void ForgetCredentials() = 0;

  virtual void ClearAllowances() = 0;
  virtual void ClearProfile() = 0;
  virtual void ClearNotifications() = 0;
  virtual void ClearChoreDefinitions() = 0;

  virtual QString AppVersion() const = 0;
  virtual QString DeviceId() const = 0;
  // Empty until the push service has given one.
  virtual QString PushToken() const = 0;

  // Writes a line to the app's log.
  virtual void AppLog(const QString& line) = 0;
};

}  // namespace kelvo
