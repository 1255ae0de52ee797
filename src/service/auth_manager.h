#pragma once

#include <QObject>
#include <QString>
#include <deque>
#include <optional>

#include "model/form_fields.h"
#include "platform/callback.h"
#include "platform/single_instance.h"
#include "service/error_response.h"

namespace kelvo {

class AllowanceServer;
class ServiceDelegate;
struct UserResponse;

// Holds the sign-in, builds the fields that open every request, and runs the refreshes that change notices ask for,
// one at a time.
class AuthManager : public QObject, public SingleInstance<AuthManager> {
  Q_OBJECT

 public:
  AuthManager(AllowanceServer& server, ServiceDelegate& delegate);

  bool IsLoggedIn() const { return !m_token.isEmpty(); }
  bool IsImpersonating() const;
  // Changes whenever a sign-in ends, which tells a late answer from a current one.
  int SignInNumber() const { return m_signInNumber; }

  FormFields GetAuthData() const;
  FormFields GetClientVersionData() const;

  void SetToken(const QString& token) { m_token = token; }
  void UseAuth(const QString& username, const QString& password);
  // Acts for the family with this address; none, or one that is not valid, ends that. True when the token was dropped
  // and a new sign-in is needed.
  bool Impersonate(const std::optional<QString>& username);

  void Login(const QString& email, const QString& password, Callback<> onSuccess, FailureCallback onFailure);
  void SignUp(const QString& email, const QString& password, Callback<> onSuccess, FailureCallback onFailure);
  void ReAuth(Callback<> onSuccess, FailureCallback onFailure);
  void RestorePassword(const QString& email, Callback<> onSuccess, FailureCallback onFailure);
  void ChangePassword(const QString& newPassword, Callback<> onSuccess, FailureCallback onFailure);

  // Signs out and forgets the stored login and password.
  void ClearCredentials();
  void LogoutKeepCredentials();

  // Fetches the family's data again if the count is above the profile's.
  void NotifyDoServerUpdate(qint64 updateCount);
  void ForceServerUpdate();

 signals:
  // A queued refresh has brought new data: the visible screens should reload.
  void UpdateTopScreens();

 private:
  Callback<const UserResponse&> CompleteSignIn(Callback<> onSuccess);
  void DoNextUpdate();
  void StartUpdate();
  void FinishUpdate();

  AllowanceServer& m_server;
  ServiceDelegate& m_delegate;
  QString m_username;
  QString m_password;
  QString m_token;
  std::optional<QString> m_impersonate;
  int m_signInNumber = 0;
  std::deque<qint64> m_queueUpdateCounts;
  bool m_doingUpdate = false;
};

}  // namespace kelvo
