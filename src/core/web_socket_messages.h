#pragma once

#include <QDateTime>
#include <QString>
#include <memory>
#include <vector>

#include "core/reminder_options.h"
#include "model/decimal.h"

// What travels over the change-notice socket, behind a prefix word and a comma.

namespace kelvo {

enum class UpdateType { NONE = -1, EVERYTHING = 1 };

// An app announcing itself to the family's other connections.
struct WebSocketConnectInit {
  void Read(JsonReader& reader);
  QString ToJson() const;

  QString deviceid;
  QString websocketid;
};

// Word on the family's channel that something has changed.
struct UserInfo {
  void Read(JsonReader& reader);

  UpdateType update = UpdateType::NONE;
  qint64 updatecount = 0;
  ReminderOptions::NotifyType reminder = ReminderOptions::NotifyType::NONE;
  QString chore;
  // The keys of the children concerned.
  std::vector<int> allowances;
};

// One notice. Without a `reminder` kind it only tells of a change and is not shown.
struct WebSocketNotification : UserInfo {
  WebSocketNotification() { updatecount = -1; }

  void Read(JsonReader& reader);

  // An amount, or a count of withheld payments; zero when there is none.
  Decimal Value() const;
  // In the family's zone. The device's present time while nobody is signed in.
  QDateTime Time() const;

  // Newer notices have higher keys.
  int pk = 0;
  QString goal;
  QString text;
  QString sound;
  QString value;
  qint64 time = 0;
};

using WebSocketNotificationPtr = std::shared_ptr<WebSocketNotification>;

// All the notices that the service keeps for the family.
struct WebSocketNotifications {
  void Read(JsonReader& reader);

  std::vector<WebSocketNotificationPtr> notifications;
  qint64 updatecount = -1;
};

}  // namespace kelvo
