#include "service/auth_manager.h"

#include <limits>

#include "model/collections.h"
#include "model/string_ext.h"
#include "model/user_profile.h"
#include "service/allowance_server.h"
#include "service/service_delegate.h"

namespace kelvo {

AuthManager::AuthManager(AllowanceServer& server, ServiceDelegate& delegate) : m_server(server), m_delegate(delegate) {}

bool AuthManager::IsImpersonating() const { return IsLoggedIn() && m_impersonate.has_value(); }

FormFields AuthManager::GetAuthData() const {
  FormFields fields;
  if (!m_username.isEmpty() && !m_password.isEmpty()) {
    fields.Set("username", m_username);
    fields.Set("password", m_password);
    if (m_impersonate) {
      fields.Set("impersonate", *m_impersonate);
    } else if (IsLoggedIn()) {
      fields.Set("authtoken", m_token);
    }
  }
  Dictionary::AddRange(fields, GetClientVersionData());
  return fields;
}

FormFields AuthManager::GetClientVersionData() const {
  return {{"os", "android"}, {"version", m_delegate.AppVersion()}, {"trigby", m_delegate.DeviceId()}};
}

void AuthManager::UseAuth(const QString& username, const QString& password) {
  if (username != m_username || password != m_password) ++m_signInNumber;
  m_username = username;
  m_password = password;
  m_token.clear();
}

bool AuthManager::Impersonate(const std::optional<QString>& username) {
  if (username == m_impersonate) return false;
  ++m_signInNumber;
  m_token.clear();
  m_impersonate = username && StringExt::IsValidEmail(*username) ? username : std::nullopt;
  return true;
}

void AuthManager::Login(const QString& email, const QString& password, Callback<> onSuccess,
                        FailureCallback onFailure) {
  UseAuth(email, password);
  m_server.Login(CompleteSignIn(std::move(onSuccess)), std::move(onFailure));
}

void AuthManager::SignUp(const QString& email, const QString& password, Callback<> onSuccess,
                         FailureCallback onFailure) {
  UseAuth(email, password);
  const auto onRefused = [this, onFailure](const ErrorResponsePtr& error) {
    if (!error->signInEnded) ClearCredentials();
    onFailure(error);
  };
  m_server.SignUp(CompleteSignIn(std::move(onSuccess)), {this, onRefused});
}

Callback<const UserResponse&> AuthManager::CompleteSignIn(Callback<> onSuccess) {
  return {this, [this, onSuccess](const UserResponse& response) {
            m_delegate.SetCurrentUser(response.data);
            m_delegate.StoreCredentials(m_username, m_password);
            onSuccess();
          }};
}

void AuthManager::ReAuth(Callback<> onSuccess, FailureCallback onFailure) {
  m_delegate.ClearChoreDefinitions();
  const auto onAnswer = [this, onSuccess](const UserResponse& response) {
    m_delegate.SetCurrentUser(response.data);
    onSuccess();
  };
  m_server.Login({this, onAnswer}, std::move(onFailure));
}

void AuthManager::RestorePassword(const QString& email, Callback<> onSuccess, FailureCallback onFailure) {
  m_server.ResetPassword(
      email, [onSuccess](const EmptyResponse&) { onSuccess(); }, std::move(onFailure));
}

void AuthManager::ChangePassword(const QString& newPassword, Callback<> onSuccess, FailureCallback onFailure) {
  const auto onChanged = [this, newPassword, onSuccess](const EmptyResponse&) {
    m_password = newPassword;
    onSuccess();
  };
  m_server.ChangePassword(newPassword, {this, onChanged}, std::move(onFailure));
}

void AuthManager::ClearCredentials() {
  UseAuth({}, {});
  m_impersonate.reset();
  m_queueUpdateCounts.clear();
  m_delegate.ForgetCredentials();
  m_delegate.ClearAllowances();
  m_delegate.ClearProfile();
  m_delegate.ClearNotifications();
}

void AuthManager::LogoutKeepCredentials() {
  UseAuth({}, {});
  m_delegate.ClearAllowances();
  m_delegate.ClearProfile();
}

void AuthManager::NotifyDoServerUpdate(qint64 updateCount) {
  if (updateCount < 0) return;
  m_queueUpdateCounts.push_back(updateCount);
  DoNextUpdate();
}

void AuthManager::ForceServerUpdate() {
  const auto profile = m_delegate.CurrentUser();
  if (!profile) return;
  m_queueUpdateCounts.push_back(std::min<qint64>(profile->updatecount, std::numeric_limits<qint64>::max() - 1) + 1);
  DoNextUpdate();
}

void AuthManager::DoNextUpdate() {
  const auto profile = m_delegate.CurrentUser();
  while (profile && !m_doingUpdate && !m_queueUpdateCounts.empty()) {
    const qint64 count = m_queueUpdateCounts.front();
    m_queueUpdateCounts.pop_front();
    if (count > profile->updatecount) {
      StartUpdate();
    } else {
      m_delegate.AppLog(QString("ReAuth skipped %1").arg(count));
    }
  }
}

void AuthManager::StartUpdate() {
  m_doingUpdate = true;
  const auto onRefreshed = [this] {
    emit UpdateTopScreens();
    FinishUpdate();
  };
  const auto onFailed = [this](const ErrorResponsePtr& error) {
    error->FinishedHandlingError();
    FinishUpdate();
  };
  ReAuth({this, onRefreshed}, {this, onFailed});
}

void AuthManager::FinishUpdate() {
  m_doingUpdate = false;
  DoNextUpdate();
}

}  // namespace kelvo
