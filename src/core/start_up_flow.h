#pragma once

#include <QObject>
#include <optional>

#include "core/screen_delegate.h"
#include "platform/single_instance.h"
#include "service/error_response.h"

namespace kelvo {

// Takes the app from a launch, a sign-in, a finished set-up screen or a long pause to a usable screen, and back out to
// the sign-in or the reconnect screen. It remembers no position: every call works out afresh what comes next.
class StartUpFlow : public QObject, public SingleInstance<StartUpFlow> {
 public:
  // How a flow ends once nothing is missing.
  enum class MoveOnFlowType { Normal = 0, ReauthThenFinishNormalStartup = 1, ReauthThenContinue = 2 };

  explicit StartUpFlow(ScreenDelegate& screens) : m_screens(screens) {}

  void MoveOnFlow(MoveOnFlowType flowType = MoveOnFlowType::Normal);

  void ExitToLoginScreen(Callback<> onPushed = {});
  // These two sign out in memory; the stored login and password stay.
  void ExitToReconnectScreen();
  void LogoutButKeepCredentials();

 private:
  void LoginWithStoredCredentials();
  void OnLoginSuccess();
  void OnLoginFailure(const ErrorResponsePtr& error);
  std::optional<FlowScreen> NextSetupScreen();
  void RegisterForNotificationsIfNeeded();
  void FinishNormalStartup();
  void ReauthThenFinishNormalStartup();
  void ReauthThenContinue();
  void ExitTo(FlowScreen screen, Callback<> onPushed);

  ScreenDelegate& m_screens;
  bool m_needToRegister = true;
  // The number of the sign-in that the flow is waiting for.
  std::optional<int> m_runningSignIn;
};

}  // namespace kelvo
