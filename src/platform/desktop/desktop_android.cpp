/*
 * Plays the part of the Android runtime by looking at the name of the member that is called.
 * Invoke goes through groups of names in turn, and a name that none of them knows ends in a
 * Failure that tells class and member. Biometric calls get their answer by another path:
 * setReceiver stores who listens, and the status then goes out as a PluginMessage signal.
 */
#include "platform/desktop/desktop_android.h"

#include "platform/log.h"
#include "platform/screen_metrics.h"

namespace kelvo {
namespace {

using namespace Qt::StringLiterals;

// Android 12, the last that posts notifications without asking.
constexpr int kSdkLevel = 32;

// These objects have no state here; they are only stepping stones to another call.
std::optional<AndroidValue> ObjectFrom(const QString& method) {
  // The key is the method name alone, so a name can lead to one class only: getInstance is always
  // taken for the currency's.
  static const QHash<QString, QString> kClasses{
      {"_initiateFragment", "com.tolvane.kelvo.TQBiometrics"},
      {"getApplicationContext", "android.content.Context"},
      {"getContentResolver", "android.content.ContentResolver"},
      {"getDefault", "java.util.Locale"},
      {"getDefaultDisplay", "android.view.Display"},
      {"getInstance", "java.util.Currency"},
      {"getSystemService", "android.app.NotificationManager"},
      {"getWindowManager", "android.view.WindowManager"},
  };
  if (!kClasses.contains(method)) return std::nullopt;
  return AndroidObject{kClasses[method], true};
}

// Calls listed here succeed with an empty value, where an unlisted name would end as a Failure.
bool HasNoEffect(const QString& method) {
  static const QStringList kMethods{"cancelAll", "createNotificationChannel", "getMetrics",    "getString",
                                    "putExtra",  "requestPermissions",        "sendBroadcast", "setAction"};
  return kMethods.contains(method);
}

}  // namespace

AndroidValue DesktopAndroid::CurrentActivity() { return AndroidObject{"android.app.Activity", true}; }

AndroidValue DesktopAndroid::Invoke(const AndroidCall& call) {
  const QString& member = call.member;
  if (call.kind == AndroidCall::Kind::Constructor) return AndroidObject{call.target.className, true};
  if (const auto object = ObjectFrom(member)) return *object;
  // An empty optional means that the name isn't a locale question. An empty string is a real
  // answer and ends the search.
  if (const auto answer = AnswerForLocale(member)) return *answer;
  if (HasNoEffect(member)) return {};

  if (member == "SDK_INT"_L1) return kSdkLevel;
  if (member == "POST_NOTIFICATIONS"_L1) return "android.permission.POST_NOTIFICATIONS";
  // 0 is Android's PERMISSION_GRANTED, and also the height of a bar that isn't there.
  if (member == "checkSelfPermission" || member == "getNavigationBarHeight") return 0;
  if (member == "getPackageName") return "com.tolvane.Kelvo";
  if (member == "xdpi" || member == "ydpi") return ScreenMetrics::Instance().dotsPerInch;

  if (member == "v") {
    Log::Info(call.arguments.at(1).ToString());
  } else if (member == "setReceiver") {
    // This has to come before the biometric calls, since their status is sent to the names kept
    // here.
    m_biometricReceiver = call.arguments.at(0).ToString();
    m_biometricMethod = call.arguments.at(1).ToString();
  } else if (member == "isBiometricAvailable" || member == "initiateBiometric") {
    // The answer travels by signal, and the call itself returns an empty value. Directly connected
    // slots run before Invoke returns.
    SendBiometricStatus("Biometric: Not Available");
  } else {
    return AndroidValue::Failure(QString("this device has no %1.%2").arg(call.target.className, member));
  }
  return {};
}

void DesktopAndroid::SendBiometricStatus(const QString& status) {
  emit PluginMessage(m_biometricReceiver, m_biometricMethod, status);
}

// For Austrian German the answers are "de", "AT", "EUR" and ",".
std::optional<AndroidValue> DesktopAndroid::AnswerForLocale(const QString& member) const {
  // The "C" locale of a bare system names no language and no country.
  const bool isNamed = m_locale.language() != QLocale::C;
  if (member == "getLanguage") return isNamed ? QLocale::languageToCode(m_locale.language()) : QString();
  if (member == "getCountry") return isNamed ? QLocale::territoryToCode(m_locale.territory()) : QString();
  if (member == "getCurrencyCode") return m_locale.currencySymbol(QLocale::CurrencyIsoCode);
  if (member == "getDecimalSeperator") return m_locale.decimalPoint();
  return std::nullopt;
}

}  // namespace kelvo
