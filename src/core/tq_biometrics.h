#pragma once

#include <QObject>
#include <QString>

#include "platform/android_bridge.h"
#include "platform/callback.h"
#include "platform/single_instance.h"

namespace kelvo {

// The calls into the app's biometric plugin, which answers each question with one status text.
class TQBiometricBridge_Android {
 public:
  void SetReceiverNameAndMethodName(const QString& receiver, const QString& method);
  void isBiometricAllowed();
  void initiateBiometricVerification(const QString& title, const QString& subTitle, const QString& reason,
                                     const QString& cancelButtonTitle);

 private:
  const AndroidValue& Plugin();

  AndroidValue m_plugin;
};

// The device's face or fingerprint check. One request waits at a time: a new one takes the place of the last.
class TQBiometrics : public QObject, public SingleInstance<TQBiometrics> {
 public:
  enum class AuthType { FaceID, TouchID, NotAvailable, NotEnabled, Success, Failure, Cancelled, Error };
  enum class AvailableType { None, FaceID, TouchID, BiometricID };

  TQBiometrics();

  // Asks the plugin what the device offers.
  void Start();
  // None until the plugin has answered.
  AvailableType Available() const { return m_available; }

  void IsAvailable(Callback<AuthType> callback);
  // An empty title, reason or cancel caption is replaced by the usual one.
  void DoAuthenticate(const QString& title, const QString& subTitle, const QString& localizedReason,
                      const QString& cancelButtonTitle, Callback<AuthType> callback);
  void initiateBiometricVerification(const QString& title, const QString& subTitle, const QString& localizedReason,
                                     const QString& cancelButtonTitle);

  void OnBiometricStatus(const QString& status);

 private:
  TQBiometricBridge_Android m_bridge;
  Callback<AuthType> m_biometricCallBack;
  AvailableType m_available = AvailableType::None;
};

}  // namespace kelvo
