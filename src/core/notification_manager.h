#pragma once

#include <QObject>
#include <QString>
#include <map>
#include <memory>
#include <vector>

#include "core/web_socket_messages.h"
#include "platform/single_instance.h"
#include "service/tq_web_socket.h"

namespace kelvo {

class AllowanceServer;
class AuthManager;

// Registers the device for push messages, acts on what the change-notice socket says, and keeps the notices that the
// bell and the notices list show.
class NotificationManager : public QObject, public SingleInstance<NotificationManager> {
  Q_OBJECT

 public:
  using UpdateType = kelvo::UpdateType;

  NotificationManager(AllowanceServer& server, AuthManager& authManager)
      : m_server(server), m_authManager(authManager) {}

  static bool NotificationsAllowed() { return true; }
  // Asks for permission where that is needed, and sends the push token with the reminder options.
  void Register();
  void OnPushTokenRefreshed(const QString& token) { SendPushToken(token); }
  // Empty until the push service has given one.
  const QString& Token() const { return m_token; }

  void HandleWebsocketStatus(TQWebSocket& socket, TQWebSocket::TQWSStatus status);
  // False for a message that is unknown or unreadable; such a one changes nothing.
  bool HandleWebsocketMessage(const TQWebSocket& socket, const QString& text);

  int GetNotificationsCount() const { return static_cast<int>(m_mapWebSocketNotifications.size()); }
  bool HasUnseenNotifications() const;
  int GetUnseenNotificationCount() const;
  // Raises no event.
  void Clear() { m_mapWebSocketNotifications.clear(); }

  // One row for each notice, newest first, made from the notice and `selectAction`.
  template <typename Row, typename Action>
  std::vector<std::shared_ptr<Row>> GetNotificationInfos(const Action& selectAction) const {
    std::vector<std::shared_ptr<Row>> rows;
    for (const auto& [pk, notice] : m_mapWebSocketNotifications) {
      rows.push_back(std::make_shared<Row>(notice, selectAction));
    }
    return rows;
  }

 signals:
  // After every delivery of notices, whether or not any was new.
  void OnWebSocketNotificationsChanged();
  // A notice newer than all before it has arrived, for the banner to show.
  void NewNotificationArrived(const QString& text);

 private:
  void OnPushTokenReceived(const QString& token) { SendPushToken(token); }
  void SendPushToken(const QString& token);
  void HandleConnectInit(const TQWebSocket& socket, const WebSocketConnectInit& other);
  void HandleUpdate(const UserInfo& info);
  void HandleNotification(const WebSocketNotification& notice);
  void HandleNotifications(const WebSocketNotifications& all);
  void InsertWebSocketNotifications(const std::vector<WebSocketNotificationPtr>& notices);

  AllowanceServer& m_server;
  AuthManager& m_authManager;
  std::map<int, WebSocketNotificationPtr, std::greater<>> m_mapWebSocketNotifications;
  QString m_token;
};

}  // namespace kelvo
