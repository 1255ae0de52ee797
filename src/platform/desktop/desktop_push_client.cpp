#include "platform/desktop/desktop_push_client.h"

#include <QUuid>

#include "platform/preferences.h"

namespace kelvo {
namespace {

constexpr char kTokenKey[] = "desktop_push_token";

QString StoredToken() {
  Preferences& preferences = Preferences::Instance();
  if (preferences.GetString(kTokenKey).isEmpty()) {
    preferences.SetString(kTokenKey, "desktop-" + QUuid::createUuid().toString(QUuid::Id128));
  }
  return preferences.GetString(kTokenKey);
}

}  // namespace

void DesktopPushClient::CheckDependencies(Callback<const std::optional<QString>&> onChecked) {
  QMetaObject::invokeMethod(
      this, [onChecked] { onChecked(std::nullopt); }, Qt::QueuedConnection);
}

void DesktopPushClient::FetchToken(Callback<const QString&> onToken) {
  QMetaObject::invokeMethod(
      this, [onToken] { onToken(StoredToken()); }, Qt::QueuedConnection);
}

}  // namespace kelvo
