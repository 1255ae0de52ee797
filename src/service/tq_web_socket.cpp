/*
 * Runs the change-notice connection as a small state machine. A change of status stamps
 * m_statusTime and arms m_nextStep, the one pending timer, whose step pings, restarts or moves on
 * to the next status. m_connect says whether a connection is wanted and m_status what there is at
 * the moment; the two together tell a drop, which leads to a reconnect, from a deliberate
 * Disconnect.
 */
#include "service/tq_web_socket.h"

#include <QMetaEnum>
#include <QUuid>

#include "model/user_profile.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/web_socket_client.h"
#include "service/auth_manager.h"
#include "service/service_delegate.h"

namespace kelvo {

TQWebSocket::TQWebSocket(WebSocketClient& client, ServiceDelegate& delegate)
    : m_client(client), m_delegate(delegate), m_webSocketUuid(QUuid::createUuid().toString(QUuid::WithoutBraces)) {}

TQWebSocket::~TQWebSocket() = default;

void TQWebSocket::SetURL(const QString& url) {
  if (url == m_url) return;
  Disconnect();
  m_url = url;
}

void TQWebSocket::SetPingTimeOut(double seconds) {
  m_pingTimeOut = seconds;
  // The new interval counts from the last ping or status change: if that was 20 seconds ago, an
  // interval of 30 leaves 10.
  ScheduleNextStep();
}

void TQWebSocket::Connect() {
  if (m_connect) return;
  m_connect = true;
  // A count left at the limit would make the first ping of the new connection restart it again.
  m_lostPingCount = 0;
  m_socket = m_client.Open(m_url, {.onOpened = [this] { SetTQWSStatus(TQWSStatus::CONNECTED); },
                                   .onText = [this](const QString& text) { ReceiveTQWSMessage(text); },
                                   .onClosed = [this](const QString& error) { HandleClosed(error); }});
  SetTQWSStatus(TQWSStatus::CONNECTING);
}

void TQWebSocket::Disconnect() {
  // Cleared before the status changes, or ScheduleNextStep would take this for a drop and plan a
  // reconnect.
  m_connect = false;
  m_socket.reset();
  SetTQWSStatus(TQWSStatus::DISCONNECTED);
  // After a drop the status is the same already, but a reconnect is still waiting.
  ScheduleNextStep();
}

void TQWebSocket::Send(const QString& text) {
  if (m_socket) m_socket->Send(text);
}

void TQWebSocket::SetTQWSStatus(TQWSStatus status) {
  if (status == m_status) return;
  m_status = status;
  m_statusTime = Clock::Instance().Now();
  // Scheduled before the signal, so that a slot calling Connect or Disconnect has the last word on
  // the next step.
  ScheduleNextStep();
  emit OnStatusChanged(status);
}

// Each status waits for one thing at most, so no frames run in between.
void TQWebSocket::ScheduleNextStep() {
  m_nextStep.Cancel();
  const auto schedule = [this](double wait, std::function<void()> step) {
    // Measured from m_statusTime, so scheduling again doesn't lengthen a wait that is already
    // running.
    m_nextStep = FrameLoop::Instance().After(m_statusTime + wait - Clock::Instance().Now(), this, std::move(step));
  };
  switch (m_status) {
    case TQWSStatus::NONE: break;
    case TQWSStatus::CONNECTING: schedule(kTQWSMaxConnectingTime, [this] { Restart(); }); break;
    case TQWSStatus::CONNECTED:
      if (m_pingTimeOut > 0) schedule(m_pingTimeOut, [this] { Ping(); });
      break;
    case TQWSStatus::DISCONNECTED:
      if (m_connect) {
        schedule(kTQWSReconnectTime, [this] { Restart(); });
      } else {
        schedule(0, [this] { SetTQWSStatus(TQWSStatus::NONE); });
      }
      break;
  }
}

void TQWebSocket::Restart() {
  // Connect does nothing while m_connect is set, so Disconnect has to clear it first.
  Disconnect();
  Connect();
}

void TQWebSocket::Ping() {
  // With the defaults of 30 seconds and 3 pings, a silent connection is pinged at 30, 60 and 90
  // seconds and restarted at 120.
  if (m_maxLostPingCount > 0 && m_lostPingCount >= m_maxLostPingCount) {
    Log::Error("MaxLostPingCount exceeded: restarting the websocket connections");
    return Restart();
  }
  // The status stays CONNECTED, so the time is stamped and the next ping armed by hand.
  m_statusTime = Clock::Instance().Now();
  ScheduleNextStep();
  ++m_lostPingCount;
  Send("ping");

  // The ping doubles as a regular check for a new day, which needs fresh data from the service.
  const auto profile = m_delegate.CurrentUser();
  if (profile && profile->IsUpdateDateChanged()) {
    m_delegate.AppLog("Reauthing for new day");
    AuthManager::Instance().ForceServerUpdate();
  }
}

void TQWebSocket::HandleClosed(const QString& error) {
  if (!error.isEmpty()) Log::Debug("WebSocketException errorcode: " + error);
  // m_connect is left as it is, so a wanted connection is retried after kTQWSReconnectTime.
  m_socket.reset();
  SetTQWSStatus(TQWSStatus::DISCONNECTED);
}

void TQWebSocket::ReceiveTQWSMessage(const QString& text) {
  // A "pong" with no ping outstanding is passed on like any other message.
  if (m_lostPingCount > 0 && text == "pong") {
    --m_lostPingCount;
  } else {
    emit OnReceivedMessage(text);
  }
}

QString ToString(TQWebSocket::TQWSStatus status) {
  return QMetaEnum::fromType<TQWebSocket::TQWSStatus>().valueToKey(static_cast<int>(status));
}

}  // namespace kelvo
