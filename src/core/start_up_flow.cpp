/*
 * Decides what the user sees next by asking the other managers for their present state. MoveOnFlow
 * stops at the first thing that is missing: credentials, a sign-in, then a set-up step. A
 * successful sign-in calls MoveOnFlow again, and only a pass that finds nothing missing registers
 * for push messages and ends the flow. The Exit methods lead back out through ExitTo.
 */
#include "core/start_up_flow.h"

#include "core/local_data_keeper.h"
#include "core/notification_manager.h"
#include "core/profile_manager.h"
#include "core/tq_native.h"
#include "platform/text_table.h"
#include "service/auth_manager.h"

namespace kelvo {

void StartUpFlow::MoveOnFlow(MoveOnFlowType flowType) {
  // Noted on every pass, since the profile that arrives next may belong to another family and
  // needs a registration of its own.
  if (ProfileManager::Instance().IsEmpty()) m_needToRegister = true;
  if (!LocalDataKeeper::Instance().HasCredentials()) return ExitToLoginScreen();
  if (!AuthManager::Instance().IsLoggedIn()) return LoginWithStoredCredentials();
  if (const auto screen = NextSetupScreen()) return m_screens.ShowScreenFullScreen(*screen);

  RegisterForNotificationsIfNeeded();
  switch (flowType) {
    case MoveOnFlowType::Normal: return FinishNormalStartup();
    case MoveOnFlowType::ReauthThenFinishNormalStartup: return ReauthThenFinishNormalStartup();
    case MoveOnFlowType::ReauthThenContinue: return ReauthThenContinue();
  }
}

void StartUpFlow::ExitToLoginScreen(Callback<> onPushed) { ExitTo(FlowScreen::Login, std::move(onPushed)); }

void StartUpFlow::ExitToReconnectScreen() {
  AuthManager::Instance().LogoutKeepCredentials();
  ExitTo(FlowScreen::Reconnect, {});
}

void StartUpFlow::LogoutButKeepCredentials() {
  if (AuthManager::Instance().IsLoggedIn()) AuthManager::Instance().LogoutKeepCredentials();
  ExitToLoginScreen();
}

void StartUpFlow::LoginWithStoredCredentials() {
  // SignInNumber tells one sign-in from another. If the flow waits for number 4 and 4 is still
  // current, nothing is started; if the current number is 5, the wait is out of date and a new
  // sign-in begins. An empty m_runningSignIn equals no number.
  AuthManager& auth = AuthManager::Instance();
  // A long pause can end while this very sign-in is still on its way, and its answer will move the flow on.
  if (m_runningSignIn == auth.SignInNumber()) return;

  LocalDataKeeper& settings = LocalDataKeeper::Instance();
  m_screens.ShowLoadingScreen();
  auth.Login(settings.Login(), settings.Password(), {this, [this] { OnLoginSuccess(); }},
             {this, [this](const ErrorResponsePtr& error) { OnLoginFailure(error); }});
  // Read after Login, because the number wanted is that of the sign-in just started.
  m_runningSignIn = auth.SignInNumber();
}

void StartUpFlow::OnLoginSuccess() {
  m_runningSignIn.reset();
  m_screens.HideLoadingScreen();
  MoveOnFlow(MoveOnFlowType::Normal);
}

void StartUpFlow::OnLoginFailure(const ErrorResponsePtr& error) {
  // Hidden before the early return, because the overlay is counted and each show needs its hide on
  // every path.
  m_screens.HideLoadingScreen();
  // No alert in this case, and whatever number m_runningSignIn holds stays there.
  if (error->signInEnded) return;
  m_runningSignIn.reset();
  m_screens.ShowAlert(Tr("LOGIN_SCREEN_ALERT_LOGIN_FAILED_TITLE"), error->GetErrorMessage(),
                      [error] { error->FinishedHandlingError(); });
}

std::optional<FlowScreen> StartUpFlow::NextSetupScreen() {
  if (const UserProfilePtr profile = ProfileManager::Instance().CurrentUser()) {
    if (!profile->IsPasscodeSetup()) return FlowScreen::SetupPasscode;
    if (!profile->IsPeriodSetup()) return FlowScreen::SetupPeriod;
  }
  LocalDataKeeper& settings = LocalDataKeeper::Instance();
  // When there is no need to ask for permission, the question is marked as settled. When the
  // screen is returned the flag stays false, so later passes offer it again until the flag is set
  // or permission need not be requested.
  if (!settings.NotificationsAskedAbout()) {
    if (TQNative::ShouldRequestNotificationPermission()) return FlowScreen::SetupNotifications;
    settings.SetNotificationsAskedAbout(true);
  }
  return std::nullopt;
}

void StartUpFlow::RegisterForNotificationsIfNeeded() {
  // Without a profile the flag is kept for a later pass. Once registered, a return from a long
  // pause does not register again.
  if (ProfileManager::Instance().IsEmpty() || !m_needToRegister) return;
  m_needToRegister = false;
  NotificationManager::Instance().Register();
}

void StartUpFlow::FinishNormalStartup() {
  const UserProfilePtr profile = ProfileManager::Instance().CurrentUser();
  if (!profile) return;
  profile->GetProfileTimeZone();
  m_screens.PopAllFullScreenScreens({this, [this] {
                                       // A lost connection can sign the family out while the screens slide away.
                                       if (ProfileManager::Instance().IsEmpty()) return;
                                       m_screens.ShowTabScreen(FlowScreen::Allowances);
                                       m_screens.ShowStartupScreen();
                                     }});
}

void StartUpFlow::ReauthThenFinishNormalStartup() {
  const auto onSuccess = [this] {
    m_screens.HideLoadingScreen();
    FinishNormalStartup();
  };
  m_screens.ShowLoadingScreen();
  AuthManager::Instance().ReAuth({this, onSuccess},
                                 {this, [this](const ErrorResponsePtr&) { m_screens.HideLoadingScreen(); }});
}

void StartUpFlow::ReauthThenContinue() {
  const auto onSuccess = [this] {
    m_screens.HideLoadingScreen();
    m_screens.HandleReauthAfterApplicationUnpaused();
  };
  const auto onFailure = [this](const ErrorResponsePtr& error) {
    m_screens.HideLoadingScreen();
    // Must come before the check below, which looks at whether the family is still signed in once
    // the error has been dealt with.
    error->FinishedHandlingError();
    // A failure that leads nowhere leaves the screens open, so they still have to be guarded.
    if (!error->signInEnded && AuthManager::Instance().IsLoggedIn()) m_screens.HandleReauthAfterApplicationUnpaused();
  };
  m_screens.ShowLoadingScreen();
  AuthManager::Instance().ReAuth({this, onSuccess}, {this, onFailure});
}

void StartUpFlow::ExitTo(FlowScreen screen, Callback<> onPushed) {
  // The next sign-in may bring its profile before any flow has seen the app without one.
  if (ProfileManager::Instance().IsEmpty()) m_needToRegister = true;
  // Runs only when the new screen is in place, so the unanimated pops happen behind it. The
  // caller's `onPushed` comes last and finds the other stacks empty.
  const auto emptyTheOtherStacks = [this, onPushed] {
    m_screens.PopAllContentScreens();
    m_screens.PopAllMainScreens();
    onPushed();
  };
  m_screens.ShowScreenAloneOnFullScreen(screen, {this, emptyTheOtherStacks});
}

}  // namespace kelvo
