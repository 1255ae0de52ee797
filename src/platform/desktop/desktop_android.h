#pragma once

#include <QLocale>

#include "platform/android_bridge.h"

namespace kelvo {

// Answers the app's calls into Android as a plain phone would: one with no biometrics, no launcher badges, no
// navigation bar and no permission to ask for. It has no device id either, so each data folder makes its own.
class DesktopAndroid : public AndroidBridge {
 public:
  explicit DesktopAndroid(const QLocale& locale) : m_locale(locale) {}

  AndroidValue CurrentActivity() override;
  AndroidValue Invoke(const AndroidCall& call) override;

 protected:
  // Answers for the biometric plugin.
  void SendBiometricStatus(const QString& status);

  QLocale m_locale;

 private:
  std::optional<AndroidValue> AnswerForLocale(const QString& member) const;

  QString m_biometricReceiver;
  QString m_biometricMethod;
};

}  // namespace kelvo
