#include "support/fake_phone.h"

namespace kelvo {

AndroidValue FakeAndroid::Invoke(const AndroidCall& call) {
  if (notes) {
    QStringList arguments;
    for (const AndroidValue& argument : call.arguments) {
      arguments << (argument.Object() ? argument.Object()->className : argument.ToString());
    }
    m_calls[call.member] << arguments.join('|');
  }

  // Comes after the noting, so calls with a replaced answer are noted too.
  if (answers.contains(call.member)) return answers[call.member];
  if (call.member == "isBiometricAvailable") {
    SendBiometricStatus(biometricAvailability);
    return {};
  }
  // Starting a prompt does nothing, which leaves it open until the test sends a status.
  return call.member == "initiateBiometric" ? AndroidValue() : DesktopAndroid::Invoke(call);
}

void FakeAndroid::NeedNotificationPermission() {
  answers["SDK_INT"] = 33;
  answers["checkSelfPermission"] = -1;
}

void FakePushClient::FetchToken(Callback<const QString&> onToken) {
  ++fetches;
  // With a problem set, `onToken` is dropped uncalled.
  if (!problem) DesktopPushClient::FetchToken(std::move(onToken));
}

}  // namespace kelvo
