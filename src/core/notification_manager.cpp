/*
 * Takes in socket messages, keeps the notices by pk and tells the app about them.
 * HandleWebsocketMessage chooses a record type by the message's prefix, ReadThen parses the rest
 * and passes it to a handler, and notices end up in InsertWebSocketNotifications. The last
 * received and last seen keys live in LocalDataKeeper, and comparing them decides whether anything
 * is unseen. Register looks after the push token, which is sent only for a signed-in user who is
 * not impersonating.
 */
#include "core/notification_manager.h"

#include <QRegularExpression>

#include "core/local_data_keeper.h"
#include "core/start_up_flow.h"
#include "core/tq_native.h"
#include "core/utility.h"
#include "model/json_reader.h"
#include "platform/log.h"
#include "platform/push_client.h"
#include "service/allowance_server.h"
#include "service/auth_manager.h"

namespace kelvo {
namespace {

// The socket trusts a device by its id, so the id is kept out of the log like a token.
QString WithoutDeviceId(QString text) {
  // The value pattern takes a backslash together with the character after it, so an escaped quote
  // does not end the match early and leave the rest of the id in the log. The key must match the
  // JSON name exactly.
  static const QRegularExpression deviceId(R"re(("deviceid"\s*:\s*")(?:[^"\\]|\\.)*")re");
  return text.replace(deviceId, R"re(\1(hidden)")re");
}

// Returns false and logs the complaint if the JSON does not parse; the handler then never runs.
// The record lives only for the duration of the call, so a handler must copy what it wants to
// keep.
template <typename Message, typename Handle>
bool ReadThen(const QByteArray& json, const QString& complaint, Handle handle) {
  const JsonResult<Message> message = ReadJson<Message>(json);
  if (!message.record) {
    TQNative::Log(complaint + message.error);
    return false;
  }
  handle(*message.record);
  return true;
}

}  // namespace

void NotificationManager::Register() {
  if (m_authManager.IsImpersonating()) return;
  PushClient& push = PushClient::Instance();
  // Register may run more than once, and a second connection would handle each token twice.
  // Qt::UniqueConnection does not work with lambdas, so the slot has to stay a member function.
  connect(&push, &PushClient::TokenReceived, this, &NotificationManager::OnPushTokenReceived, Qt::UniqueConnection);

  if (TQNative::ShouldRequestNotificationPermission()) {
    TQNative::Log("Requesting notification permission");
    TQNative::RequestNotificationPermission();
  } else {
    TQNative::Log("Notification permission already granted or not needed");
  }
  push.FetchToken({this, [this](const QString& token) { SendPushToken(token); }});
  TQNative::CreateKLVONotificationChannel();
}

void NotificationManager::SendPushToken(const QString& token) {
  m_token = token;
  // The token can arrive at any time, but belongs only with this device's own family. The next sign-in sends it.
  if (!m_authManager.IsLoggedIn() || m_authManager.IsImpersonating()) return;
  m_server.AddDeviceToken(LocalDataKeeper::Instance().ReminderOptionsJSON(), {},
                          [](const ErrorResponsePtr& error) { error->FinishedHandlingError(); });
}

void NotificationManager::HandleWebsocketStatus(TQWebSocket& socket, TQWebSocket::TQWSStatus status) {
  // Each new connection has to introduce itself again, reconnections included.
  if (status != TQWebSocket::TQWSStatus::CONNECTED) return;
  TQNative::Log("sending InitConnection");
  socket.Send("InitConnection," + WebSocketConnectInit{Utility::GetDeviceId(), socket.WebSocketUUID()}.ToJson());
}

bool NotificationManager::HandleWebsocketMessage(const TQWebSocket& socket, const QString& text) {
  Log::Debug("HandleWebsocketMessage: " + WithoutDeviceId(text));
  // The prefix keeps its comma: "notification,{...}" splits into "notification," and the JSON,
  // whose own commas do not matter. Without a comma indexOf gives -1, the prefix is empty and the
  // message ends at the final return false.
  const QString prefix = text.left(text.indexOf(',') + 1);
  const QByteArray json = text.mid(prefix.size()).toUtf8();

  if (prefix == "connectinit,") {
    return ReadThen<WebSocketConnectInit>(json, "Could not process connectinit message",
                                          [&](const auto& other) { HandleConnectInit(socket, other); });
  }
  const QString complaint = "Could not use update message";
  if (prefix == "notification,") {
    return ReadThen<WebSocketNotification>(json, complaint, [this](const auto& one) { HandleNotification(one); });
  }
  if (prefix == "notifications,") {
    return ReadThen<WebSocketNotifications>(json, complaint, [this](const auto& all) { HandleNotifications(all); });
  }
  if (prefix == "channel_name,") {
    return ReadThen<UserInfo>(json, complaint, [this](const auto& info) { HandleUpdate(info); });
  }
  return false;
}

bool NotificationManager::HasUnseenNotifications() const {
  const LocalDataKeeper& settings = LocalDataKeeper::Instance();
  // Both keys are -1 when nothing has been stored, which counts as nothing unseen.
  return settings.LastNotificationSeen() < settings.LastNotificationReceived();
}

int NotificationManager::GetUnseenNotificationCount() const {
  if (!HasUnseenNotifications()) return 0;
  // The distance is the unseen count only in a map sorted from the highest key down: with 9, 7 and
  // 5 held and 5 last seen, the search stops at 5 and the result is 2. The last seen key need not
  // be in the map.
  const auto firstSeen = m_mapWebSocketNotifications.lower_bound(LocalDataKeeper::Instance().LastNotificationSeen());
  return static_cast<int>(std::distance(m_mapWebSocketNotifications.begin(), firstSeen));
}

// Of two running copies of the app on one device, the older gives way.
void NotificationManager::HandleConnectInit(const TQWebSocket& socket, const WebSocketConnectInit& other) {
  // A message with this socket's own id is ignored; only another socket on the same device makes
  // this copy sign out.
  if (other.deviceid == Utility::GetDeviceId() && other.websocketid != socket.WebSocketUUID()) {
    StartUpFlow::Instance().LogoutButKeepCredentials();
  }
}

void NotificationManager::HandleUpdate(const UserInfo& info) {
  if (info.update == UpdateType::EVERYTHING) m_authManager.NotifyDoServerUpdate(info.updatecount);
}

void NotificationManager::HandleNotification(const WebSocketNotification& notice) {
  // Done before the check below, so that a notice with nothing to show can still trigger an
  // update.
  HandleUpdate(notice);
  if (notice.reminder == ReminderOptions::NotifyType::NONE || notice.text.isEmpty()) return;
  InsertWebSocketNotifications({std::make_shared<WebSocketNotification>(notice)});
}

void NotificationManager::HandleNotifications(const WebSocketNotifications& all) {
  // Must precede the insertion, because emplace would keep an old notice under the same pk.
  Clear();
  m_authManager.NotifyDoServerUpdate(all.updatecount);
  InsertWebSocketNotifications(all.notifications);
}

void NotificationManager::InsertWebSocketNotifications(const std::vector<WebSocketNotificationPtr>& notices) {
  LocalDataKeeper& settings = LocalDataKeeper::Instance();
  int highest = settings.LastNotificationReceived();
  WebSocketNotificationPtr newest;
  for (const WebSocketNotificationPtr& notice : notices) {
    // A notice that is already held is neither replaced nor announced again. If 10 was the last
    // received and 9, 12 and 11 come in, all three are stored, but only 12 becomes the newest.
    const bool isNew = m_mapWebSocketNotifications.emplace(notice->pk, notice).second;
    if (!isNew || notice->pk <= highest) continue;
    highest = notice->pk;
    newest = notice;
  }
  // Stored before the signals go out, so that a slot asking for unseen notices gets the new
  // answer.
  if (newest) settings.SetLastNotificationReceived(highest);
  // Raised even when nothing was added, since the list may have been cleared just before. The
  // arrival signal goes out at most once per batch.
  emit OnWebSocketNotificationsChanged();
  if (newest) emit NewNotificationArrived(newest->text);
}

}  // namespace kelvo
