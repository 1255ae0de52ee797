/*
 * Asks Android through the bridge for the device's id and screen density, with a fallback for
 * each.
 */
#include "core/utility.h"

#include "core/local_data_keeper.h"
#include "platform/android_bridge.h"

namespace kelvo::Utility {
namespace {

constexpr double kFallbackDpi = 100;

}  // namespace

QString GetDeviceId() {
  const AndroidValue resolver = AndroidBridge::Activity().Call("getContentResolver");
  const AndroidValue id =
      AndroidBridge::Class("android.provider.Settings$Secure").Call("getString", {resolver, "android_id"});
  return id.IsNull() ? LocalDataKeeper::Instance().AppInstallUUID() : id.ToString();
}

double GetScreenDPI() {
  // getMetrics fills the object passed to it, so the fields can be read only after that call.
  const AndroidValue metrics = AndroidBridge::Class("android.util.DisplayMetrics").New();
  AndroidBridge::Activity().Call("getWindowManager").Call("getDefaultDisplay").Call("getMetrics", {metrics});
  // 400 and 410 give 405.
  const double mean = (metrics.Field("xdpi").ToDouble() + metrics.Field("ydpi").ToDouble()) / 2;
  return mean > 0 ? mean : kFallbackDpi;
}

}  // namespace kelvo::Utility
