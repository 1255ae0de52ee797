/*
 * Reads the socket's messages from JSON and writes the connect message; a notice keeps its amount
 * and time as sent until an accessor converts them.
 */
#include "core/web_socket_messages.h"

#include <nlohmann/json.hpp>

#include "core/profile_manager.h"
#include "model/json_reader.h"
#include "model/json_writer.h"
#include "model/profile_locale.h"
#include "platform/clock.h"

namespace kelvo {

void WebSocketConnectInit::Read(JsonReader& reader) {
  reader.Read("deviceid", deviceid);
  reader.Read("websocketid", websocketid);
}

QString WebSocketConnectInit::ToJson() const {
  const nlohmann::ordered_json json{{"deviceid", deviceid.toStdString()}, {"websocketid", websocketid.toStdString()}};
  return ToJsonText(json);
}

void UserInfo::Read(JsonReader& reader) {
  reader.Read("update", update);
  reader.Read("updatecount", updatecount);
  reader.Read("reminder", reminder);
  reader.Read("chore", chore);
  reader.Read("allowances", allowances);
}

void WebSocketNotification::Read(JsonReader& reader) {
  // This Read hides the base one, so the shared fields arrive only through this call.
  UserInfo::Read(reader);
  reader.Read("pk", pk);
  reader.Read("goal", goal);
  reader.Read("text", text);
  reader.Read("sound", sound);
  reader.Read("value", value);
  reader.Read("time", time);
}

Decimal WebSocketNotification::Value() const {
  Decimal number;
  // A text that doesn't parse yields a fresh zero, whatever the attempt left in `number`.
  return ProfileLocale::TryParseUSLocaleDecimal(value, number) ? number : Decimal();
}

QDateTime WebSocketNotification::Time() const {
  const UserProfilePtr profile = ProfileManager::Instance().CurrentUser();
  // The fallback ignores `time`, so it gives a different result from one moment to the next.
  return profile ? profile->ConvertUnixTimeToProfileTimeZone(static_cast<double>(time)) : Clock::Instance().LocalNow();
}

void WebSocketNotifications::Read(JsonReader& reader) {
  reader.Read("notifications", notifications);
  reader.Read("updatecount", updatecount);
}

}  // namespace kelvo
