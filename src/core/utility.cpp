#include "core/utility.h"

#include <QRegularExpression>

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
  const AndroidValue metrics = AndroidBridge::Class("android.util.DisplayMetrics").New();
  AndroidBridge::Activity().Call("getWindowManager").Call("getDefaultDisplay").Call("getMetrics", {metrics});
  const double mean = (metrics.Field("xdpi").ToDouble() + metrics.Field("ydpi").ToDouble()) / 2;
  return mean > 0 ? mean : kFallbackDpi;
}

QString FormatTextWithLineBreaks(const QString& input, int lineLength) {
  if (input.isEmpty()) return {};
  if (lineLength <= 0) {
    qWarning("Line length must be greater than 0 (lineLength)");
    return {};
  }
  static const QRegularExpression kBlanks("[ \t\n\r]");
  QStringList lines;
  for (const QString& word : input.split(kBlanks, Qt::SkipEmptyParts)) {
    if (!lines.isEmpty() && lines.last().size() + 1 + word.size() <= lineLength) {
      lines.last() += ' ' + word;
    } else {
      lines << word;
    }
  }
  return lines.join('\n');
}

}  // namespace kelvo::Utility
