/*
 * Ties the app's single instances to the socket and the start-up flow. Start connects the signals
 * with the flow as context object, so that Qt drops the connections when the flow is destroyed,
 * and then sets the flow going. After that events drive the work: a refreshed profile opens or
 * closes the socket, a return from a pause may lead to a new sign-in, and a handled server error
 * picks the next screen. The blink timer is separate and renews itself while BlinkerEvent has
 * receivers.
 */
#include "core/application_controller.h"

#include <QMetaMethod>

#include "core/notification_manager.h"
#include "core/profile_manager.h"
#include "core/start_up_flow.h"
#include "core/tq_native.h"
#include "model/locale.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/options.h"
#include "platform/push_client.h"
#include "platform/text_table.h"
#include "service/allowance_server.h"
#include "service/auth_manager.h"
#include "service/tq_web_socket.h"

namespace kelvo {
namespace {

constexpr double kBlinkSeconds = 0.5;

using FlowType = StartUpFlow::MoveOnFlowType;

}  // namespace

ApplicationController::ApplicationController(const QString& serverDomain, TQWebSocket& webSocket)
    : m_webSocketUrl("wss://" + serverDomain + "/ws/update/"), m_webSocket(webSocket) {
  if (&Instance() != this) Log::Error("there should only be one instance of the ApplicationController");
  AllowanceServer::Instance().SetServerAddress("https://" + serverDomain + "/websvc2");
}

QString ApplicationController::getAppVersion() { return BuildVersion(); }

void ApplicationController::Start(StartUpFlow& flow) {
  TextTable::Instance().SetLanguage(Locale::GetCurrentLanguage());
  PushClient::Instance().CheckDependencies([](const std::optional<QString>& problem) {
    if (problem) TQNative::Log("Could not resolve the push service's dependencies: " + *problem);
  });

  connect(&ProfileManager::Instance(), &ProfileManager::RefreshedProfile, &flow, [this] { OnProfileRefreshed(); });
  connect(&m_webSocket, &TQWebSocket::OnStatusChanged, &flow, [this](TQWebSocket::TQWSStatus status) {
    Log::Debug("websocket status: " + ToString(status));
    NotificationManager::Instance().HandleWebsocketStatus(m_webSocket, status);
  });
  connect(&m_webSocket, &TQWebSocket::OnReceivedMessage, &flow,
          [this](const QString& text) { NotificationManager::Instance().HandleWebsocketMessage(m_webSocket, text); });
  connect(&AllowanceServer::Instance(), &AllowanceServer::FinishedHandlingErrorEvent, &flow,
          [this](const ErrorResponse& error) { OnServerErrorResponseHandled(error); });
  connect(&FrameLoop::Instance(), &FrameLoop::Paused, &flow, [this](double since) { OnPaused(since); });
  connect(&FrameLoop::Instance(), &FrameLoop::Resumed, &flow, [this] { OnResumed(); });

  // Comes last, so that nothing emitted during this call is missed by the handlers above.
  flow.MoveOnFlow(FlowType::Normal);
}

void ApplicationController::PlayAudioClip(const AudioClipPtr& clip) { AudioPlayer::Instance().Play(clip); }

// Qt calls this when something connects to one of this object's signals, which is how the first
// receiver starts the clock.
void ApplicationController::connectNotify(const QMetaMethod& signal) {
  if (signal == QMetaMethod::fromSignal(&ApplicationController::BlinkerEvent)) ScheduleBlink();
}

void ApplicationController::ScheduleBlink() {
  // A further receiver that joins while a tick is pending must not start a second chain of ticks.
  if (m_blinker.IsRunning()) return;
  m_blinker = FrameLoop::Instance().After(kBlinkSeconds, this, [this] {
    // With nobody connected the chain ends here. The next connection starts it again, and the
    // count goes on from where it stopped.
    if (receivers(SIGNAL(BlinkerEvent(int))) == 0) return;
    ScheduleBlink();
    emit BlinkerEvent(++m_blinkerCount);
  });
}

void ApplicationController::OnPaused(double since) {
  TQNative::Log("Paused: True");
  m_isPaused = true;
  m_startPause = since;
}

void ApplicationController::OnResumed() {
  TQNative::Log("Paused: False");
  TQNative::ClearNotificationBadge();
  TQNative::Log("ttslocale: " + Locale::GetLocaleWithCurrentLanguage());
  // A pause that began before the controller started has no start to measure from.
  if (!std::exchange(m_isPaused, false)) return;

  // Both times are in seconds. A pause from 1000 to 1360 gives 6 minutes and passes DROP_TIME; one
  // of exactly 300 seconds gives 5 and does not.
  const double minutes = (Clock::Instance().Now() - m_startPause) / 60;
  // Asked before the length is looked at, so a true answer leads to a new sign-in after even the
  // shortest pause.
  if (AuthManager::Instance().Impersonate(std::nullopt)) {
    TQNative::Log("doing reauth for impersonate");
    StartUpFlow::Instance().MoveOnFlow(FlowType::ReauthThenFinishNormalStartup);
  } else if (minutes > DROP_TIME) {
    TQNative::Log("doing reauth");
    StartUpFlow::Instance().MoveOnFlow(FlowType::ReauthThenContinue);
  }
}

void ApplicationController::OnProfileRefreshed() {
  const UserProfilePtr profile = ProfileManager::Instance().CurrentUser();
  if (!profile) return m_webSocket.Disconnect();
  // The user's key ends the path: user 42 gets /ws/update/42/.
  m_webSocket.SetURL(m_webSocketUrl + QString::number(profile->userpk) + "/");
  m_webSocket.Connect();
}

void ApplicationController::OnServerErrorResponseHandled(const ErrorResponse& error) {
  AuthManager& auth = AuthManager::Instance();
  StartUpFlow& flow = StartUpFlow::Instance();
  // The order matters: a lost connection is tested first, so it never costs the user the stored
  // credentials. A signed-in user with some other error stays on the current screen.
  if (error.IsConnectivityProblem()) {
    flow.ExitToReconnectScreen();
  } else if (!auth.IsLoggedIn()) {
    flow.ExitToLoginScreen();
  } else if (error.IsBadCredentials()) {
    auth.ClearCredentials();
    flow.ExitToLoginScreen();
  }
}

}  // namespace kelvo
