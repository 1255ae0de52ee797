/*
 * Calls the Android helpers on a test device that plays the system: answers are set by name, and
 * the calls made to it are written down as text. The tests compare these calls and the log lines,
 * also for answers that fail, which the helpers must survive.
 */
#include "platform/tq_native_android.h"

#include <gmock/gmock.h>

#include "support/test_device.h"

namespace kelvo {
namespace {

using namespace TQNativeAndroid;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(TQNativeAndroid, LogsBehindThePrefix) {
  TestDevice device;
  TQNativeAndroid::Log("hello");
  TQNativeAndroid::Log({});
  EXPECT_THAT(device.LogLines(), ElementsAre("KLVO hello", "KLVO null value"));
}

TEST(TQNativeAndroid, AsksForNotificationsOnlyFromAndroid13AndUntilAllowed) {
  TestDevice device;
  EXPECT_FALSE(ShouldRequestNotificationPermission());

  device.Android().answers["SDK_INT"] = 33;
  // The version alone is not enough, 33 being the API level of Android 13; the permission must
  // also be missing. The request checks this itself and so asks for nothing here.
  EXPECT_FALSE(ShouldRequestNotificationPermission());
  RequestNotificationPermission();
  EXPECT_THAT(device.Android().Calls("requestPermissions"), IsEmpty());

  device.Android().NeedNotificationPermission();
  EXPECT_TRUE(ShouldRequestNotificationPermission());
  RequestNotificationPermission();
  EXPECT_THAT(device.Android().Calls("requestPermissions"),
              ElementsAre("android.app.Activity|android.permission.POST_NOTIFICATIONS|1"));

  device.Android().answers["POST_NOTIFICATIONS"] = AndroidValue::Failure("no such field");
  // A failed lookup counts as no need to ask, and is logged instead of thrown.
  EXPECT_FALSE(ShouldRequestNotificationPermission());
  EXPECT_EQ(device.LogLines().last(), "KLVO ShouldRequestNotificationPermission error: no such field");
}

TEST(TQNativeAndroid, TriesEveryLauncherWhenOneFails) {
  TestDevice device;
  device.Android().answers["getPackageName"] = AndroidValue::Failure("gone");
  ClearNotificationBadge();

  EXPECT_EQ(device.Android().Calls("cancelAll").size(), 1);
  EXPECT_EQ(device.Android().Calls("setAction").size(), 3);
  // Three launchers are tried, but the one that needs the package name fails before its broadcast,
  // which leaves two. The failure stops neither the others nor the closing log line.
  EXPECT_EQ(device.Android().Calls("sendBroadcast").size(), 2);
  EXPECT_THAT(device.LogLines(), ElementsAre("KLVO ClearNotificationBadge", "KLVO ClearNotificationBadge completed"));
}

TEST(TQNativeAndroid, TheDecimalSeparatorIsTheDevicesOwn) {
  TestDevice device;
  EXPECT_EQ(GetDecimalSeperator(), QChar('.'));
  device.Android().SetLocale("de_AT");
  // The second answer differs, so the separator is read from the device at each call and not kept
  // from the first.
  EXPECT_EQ(GetDecimalSeperator(), QChar(','));
}

}  // namespace
}  // namespace kelvo
