/*
 * Puts a callback interface over a biometrics plugin that answers later, by a text message. Start
 * tells the plugin where to send its answers and then asks what the device offers. A request
 * stores its callback in m_biometricCallBack and calls the bridge; the answer comes back through
 * PluginMessage to OnBiometricStatus, which translates the text and runs the callback.
 */
#include "core/tq_biometrics.h"

#include <utility>

#include "platform/log.h"
#include "platform/text_table.h"

namespace kelvo {
namespace {

using AuthType = TQBiometrics::AuthType;
using AvailableType = TQBiometrics::AvailableType;

constexpr char kReceiver[] = "TQBiometrics";
constexpr char kMethod[] = "OnBiometricStatus";

AuthType ToAuthType(const QString& status) {
  static const QHash<QString, AuthType> kResults{
      {"Biometric: Face ID", AuthType::FaceID},        {"Biometric: Touch ID", AuthType::TouchID},
      {"Biometric: NotEnabled", AuthType::NotEnabled}, {"Biometric: Successful", AuthType::Success},
      {"Biometric: Failure", AuthType::Failure},       {"Biometric: CanceledByUser", AuthType::Cancelled},
      {"Biometric: Error", AuthType::Error},           {"Biometric: Not Available", AuthType::NotAvailable},
  };
  // A text that is not in the table counts as NotAvailable, so an unknown answer is never taken
  // for a success.
  return kResults.value(status, AuthType::NotAvailable);
}

AvailableType ToAvailableType(AuthType result) {
  switch (result) {
    case AuthType::FaceID: return AvailableType::FaceID;
    case AuthType::TouchID: return AvailableType::TouchID;
    // In answer to the availability question, Success means that biometrics can be used without
    // saying which sort. So "Biometric: Touch ID" ends as TouchID, "Biometric: Successful" as
    // BiometricID, and a failure or an error as None.
    case AuthType::Success: return AvailableType::BiometricID;
    default: return AvailableType::None;
  }
}

QString OrText(const QString& given, const QString& key) { return given.isEmpty() ? Tr(key) : given; }

}  // namespace

void TQBiometricBridge_Android::SetReceiverNameAndMethodName(const QString& receiver, const QString& method) {
  Plugin().Call("setReceiver", {receiver, method});
}

void TQBiometricBridge_Android::isBiometricAllowed() { Plugin().Call("isBiometricAvailable"); }

void TQBiometricBridge_Android::initiateBiometricVerification(const QString& title, const QString& subTitle,
                                                              const QString& reason, const QString& cancelButtonTitle) {
  Plugin().Call("initiateBiometric", {title, subTitle, reason, cancelButtonTitle});
}

const AndroidValue& TQBiometricBridge_Android::Plugin() {
  // Fetched on first use and then kept, so that later calls reach the same plugin object. If it is
  // still null, the next call tries again.
  if (m_plugin.IsNull()) m_plugin = AndroidBridge::Class("com.tolvane.kelvo.TQBiometrics").Call("_initiateFragment");
  return m_plugin;
}

TQBiometrics::TQBiometrics() {
  if (&Instance() != this) Log::Error("there should only be one instance of TQBiometrics");
  connect(&AndroidBridge::Instance(), &AndroidBridge::PluginMessage, this,
          [this](const QString& receiver, const QString& method, const QString& text) {
            // The signal is not limited to this class, so both names must match those that Start
            // registered.
            if (receiver == kReceiver && method == kMethod) OnBiometricStatus(text);
          });
}

void TQBiometrics::Start() {
  // Has to come before the first request, because the plugin's answer is addressed with these
  // names. The availability is known only once that answer has arrived.
  m_bridge.SetReceiverNameAndMethodName(kReceiver, kMethod);
  IsAvailable([this](AuthType result) { m_available = ToAvailableType(result); });
}

void TQBiometrics::IsAvailable(Callback<AuthType> callback) {
  // IsAvailable and DoAuthenticate share this one slot, so a request should have been answered
  // before the next is made. It is filled before the bridge is called, so that even an immediate
  // answer finds it.
  m_biometricCallBack = std::move(callback);
  m_bridge.isBiometricAllowed();
}

void TQBiometrics::DoAuthenticate(const QString& title, const QString& subTitle, const QString& localizedReason,
                                  const QString& cancelButtonTitle, Callback<AuthType> callback) {
  m_biometricCallBack = std::move(callback);
  initiateBiometricVerification(title, subTitle, localizedReason, cancelButtonTitle);
}

void TQBiometrics::initiateBiometricVerification(const QString& title, const QString& subTitle,
                                                 const QString& localizedReason, const QString& cancelButtonTitle) {
  // The subtitle alone goes through as given and may be empty; the other three fall back to a
  // translated text.
  m_bridge.initiateBiometricVerification(OrText(title, "PASSCODE_BIOMETRIC_AUTH_TITLE"), subTitle,
                                         OrText(localizedReason, "PASSCODE_BIOMETRIC_AUTH_REASON"),
                                         OrText(cancelButtonTitle, "COMMON_CANCEL"));
}

void TQBiometrics::OnBiometricStatus(const QString& status) {
  // Taken out first, because the callback may make the next request.
  std::exchange(m_biometricCallBack, {})(ToAuthType(status));
}

}  // namespace kelvo
