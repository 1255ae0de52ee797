#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "platform/frame_loop.h"

namespace kelvo {

class ServiceDelegate;
class WebSocketClient;
class WebSocketConnection;

// Keeps the connection over which the service announces changes made on the family's other devices: pings it,
// restarts it when it has gone quiet and reconnects after a drop.
class TQWebSocket : public QObject {
  Q_OBJECT

 public:
  enum class TQWSStatus { NONE = 0, CONNECTING = 1, CONNECTED = 2, DISCONNECTED = 3 };
  Q_ENUM(TQWSStatus)

  static constexpr double kTQWSMaxConnectingTime = 30;
  static constexpr double kTQWSReconnectTime = 5;

  TQWebSocket(WebSocketClient& client, ServiceDelegate& delegate);
  ~TQWebSocket() override;

  TQWSStatus Status() const { return m_status; }
  // Tells this socket from the family's others; it stays the same across reconnects.
  const QString& WebSocketUUID() const { return m_webSocketUuid; }

  const QString& URL() const { return m_url; }
  // A different address disconnects. It never connects.
  void SetURL(const QString& url);

  // Seconds between pings; 0 or less turns pinging off.
  double PingTimeOut() const { return m_pingTimeOut; }
  void SetPingTimeOut(double seconds);
  // Unanswered pings after which the connection is restarted; 0 or less never restarts it.
  int MaxLostPingCount() const { return m_maxLostPingCount; }
  void SetMaxLostPingCount(int count) { m_maxLostPingCount = count; }

  // Connects, and keeps reconnecting until Disconnect. Does nothing while a connection is wanted already.
  void Connect();
  void Disconnect();
  // The text is dropped unless the connection is open.
  void Send(const QString& text);

 signals:
  void OnStatusChanged(kelvo::TQWebSocket::TQWSStatus status);
  // Every text message but the answers to our pings.
  void OnReceivedMessage(const QString& text);

 private:
  void SetTQWSStatus(TQWSStatus status);
  void ScheduleNextStep();
  void Restart();
  void Ping();
  void HandleClosed(const QString& error);
  void ReceiveTQWSMessage(const QString& text);

  WebSocketClient& m_client;
  ServiceDelegate& m_delegate;
  const QString m_webSocketUuid;
  QString m_url;
  double m_pingTimeOut = 30;
  int m_maxLostPingCount = 3;
  TQWSStatus m_status = TQWSStatus::NONE;
  bool m_connect = false;
  // When the status last changed or the last ping went out.
  double m_statusTime = 0;
  int m_lostPingCount = 0;
  std::unique_ptr<WebSocketConnection> m_socket;
  Routine m_nextStep;
};

// The status's name, for the log.
QString ToString(TQWebSocket::TQWSStatus status);

}  // namespace kelvo
