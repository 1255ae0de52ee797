/*
 * Reaches Android's Java classes through AndroidBridge for logging, notifications, the launcher
 * badge and a few device properties. Failures travel back as AndroidValue results, which the
 * callers here test, log or let pass. The notification check and the request share one permission
 * helper, so both ask about the same permission.
 */
#include "platform/tq_native_android.h"

#include "platform/android_bridge.h"

namespace kelvo::TQNativeAndroid {
namespace {

using namespace Qt::StringLiterals;

constexpr int kFirstSdkWithNotificationPermission = 33;
// The value of Android's PackageManager.PERMISSION_GRANTED.
constexpr int kPermissionGranted = 0;
// Android hands this number back with the user's answer, to tell requests apart.
constexpr int kPermissionRequestCode = 1;

AndroidValue SupportClass() { return AndroidBridge::Class("com.tolvane.Kelvo.tqnative.AndroidNative"); }

AndroidValue ApplicationContext() { return AndroidBridge::Activity().Call("getApplicationContext"); }

AndroidValue NotificationPermission() {
  // Java's binary name for a nested class has a "$" where source code has a dot.
  return AndroidBridge::Class("android.Manifest$permission").Field("POST_NOTIFICATIONS"_L1);
}

AndroidValue CheckNotificationPermission() {
  return AndroidBridge::Activity().Call("checkSelfPermission", {NotificationPermission()});
}

// Each entry of `extras` is the argument list of one putExtra call, a name and its value. If any
// step fails, nothing is sent.
void Broadcast(const AndroidValue& context, const QString& action, const std::vector<AndroidValue::List>& extras) {
  const AndroidValue intent = AndroidBridge::Class("android.content.Intent").New();
  if (intent.Call("setAction", {action}).Failed()) return;
  for (const AndroidValue::List& extra : extras) {
    if (intent.Call("putExtra", extra).Failed()) return;
  }
  context.Call("sendBroadcast", {intent});
}

// A phone has at most one of these launchers, so failures are expected and not worth a line in the log.
void ClearBadgeForLaunchers(const AndroidValue& context) {
  AndroidBridge::Class("me.leolin.shortcutbadger.ShortcutBadger").Call("removeCount", {context});
  Broadcast(context, "com.sonyericsson.home.action.UPDATE_BADGE",
            {{"com.sonyericsson.home.intent.extra.badge.SHOW_MESSAGE", false}});
  Broadcast(context, "com.htc.launcher.action.UPDATE_SHORTCUT",
            {{"packagename", context.Call("getPackageName")}, {"count", 0}});
  Broadcast(context, "com.teslacoilsw.notifier.SET_UNREAD_COUNT", {{"com.teslacoilsw.notifier.UNREAD_COUNT", 0}});
}

}  // namespace

void Log(const QString& message) {
  // Only a null text is replaced; an empty one is logged as the bare prefix.
  const QString line = "KLVO " + (message.isNull() ? "null value" : message);
  AndroidBridge::Class("android.util.Log").Call("v", {"Kelvo", line});
}

void CreateKLVONotificationChannel() { SupportClass().Call("createNotificationChannel", {ApplicationContext()}); }

bool ShouldRequestNotificationPermission() {
  const AndroidValue sdk = AndroidBridge::Class("android.os.Build$VERSION").Field("SDK_INT"_L1);
  // API 32 and below have no such permission to ask for. A level that couldn't be read goes on, so
  // that its error is logged below.
  if (!sdk.Failed() && sdk.ToInt() < kFirstSdkWithNotificationPermission) {
    Log("ShouldRequestNotificationPermission: Android API < 33, no permission needed");
    return false;
  }
  // A failed level stands in for the state, so one branch reports either error and the permission
  // isn't looked up.
  const AndroidValue state = sdk.Failed() ? sdk : CheckNotificationPermission();
  if (state.Failed()) {
    Log("ShouldRequestNotificationPermission error: " + state.Error());
    return false;
  }
  return state.ToInt() != kPermissionGranted;
}

void RequestNotificationPermission() {
  if (CheckNotificationPermission().ToInt() == kPermissionGranted) return;
  // requestPermissions takes a list of names, even for one.
  const QStringList permissions{NotificationPermission().ToString()};
  AndroidBridge::Class("androidx.core.app.ActivityCompat")
      .Call("requestPermissions", {AndroidBridge::Activity(), permissions, kPermissionRequestCode});
}

void ClearNotificationBadge() {
  Log("ClearNotificationBadge");
  const AndroidValue context = ApplicationContext();
  const AndroidValue result = context.Call("getSystemService", {"notification"}).Call("cancelAll");
  if (result.Failed()) {
    Log("ClearNotificationBadge error: " + result.Error());
    // The badges are left alone when the notifications couldn't be taken down.
    return;
  }
  ClearBadgeForLaunchers(context);
  Log("ClearNotificationBadge completed");
}

int GetAndroidNavigationBarHeight() {
  return SupportClass().Call("getNavigationBarHeight", {AndroidBridge::Activity()}).ToInt();
}

QChar GetDecimalSeperator() {
  const QString separator = SupportClass().Call("getDecimalSeperator").ToString();
  // A longer separator is cut to its first character, and an empty answer gives a point.
  return separator.isEmpty() ? QChar('.') : separator.front();
}

}  // namespace kelvo::TQNativeAndroid
