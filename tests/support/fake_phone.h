#pragma once

#include <QHash>
#include <QStringList>
#include <utility>

#include "platform/address_opener.h"
#include "platform/credential_store.h"
#include "platform/desktop/desktop_android.h"
#include "platform/desktop/desktop_push_client.h"
#include "platform/on_screen_keyboard.h"

namespace kelvo {

// A plain en_US phone whose answers a test can replace, and which notes every call.
class FakeAndroid : public DesktopAndroid {
 public:
  FakeAndroid() : DesktopAndroid(QLocale("en_US")) {}

  AndroidValue Invoke(const AndroidCall& call) override;

  // Such as "de_AT". It gives the language, country, currency and decimal separator.
  void SetLocale(const QString& name) { m_locale = QLocale(name); }
  // Makes this an Android 13 phone on which notifications are not allowed yet.
  void NeedNotificationPermission();
  // The arguments of each call of that method so far, joined by "|". Objects are shown by their class.
  QStringList Calls(const QString& member) const { return m_calls.value(member); }
  // Whether calls are noted at all: a long run that never asks, such as the benchmarks', would only pile them up.
  bool notes = true;
  // Answers an open biometric prompt.
  using DesktopAndroid::SendBiometricStatus;

  // By the name of the method or field, such as "getNavigationBarHeight".
  QHash<QString, AndroidValue> answers;
  // What the biometric plugin says when asked what the phone offers.
  QString biometricAvailability = "Biometric: Not Available";

 private:
  QHash<QString, QStringList> m_calls;
};

// Keeps the password in memory.
class FakeCredentialStore : public CredentialStore {
 public:
  QString Password() override { return m_password; }
  void SetPassword(const QString& password) override { m_password = password; }

 private:
  QString m_password;
};

// Behaves as the desktop's push client until it is given a problem.
class FakePushClient : public DesktopPushClient {
 public:
  void CheckDependencies(Callback<const std::optional<QString>&> onChecked) override { onChecked(problem); }
  void FetchToken(Callback<const QString&> onToken) override;

  // While set, the dependency check reports it and no token is given.
  std::optional<QString> problem;
  int fetches = 0;
};

// Notes the addresses that the app asks the system to open, and opens none.
class FakeAddressOpener : public AddressOpener {
 public:
  bool Open(const QUrl& address) override {
    opened << address.toString();
    return opens;
  }

  QStringList opened;
  bool opens = true;
};

// A phone's keyboard that shows only when a test says so, so that tests see what a desktop sees unless they ask.
class FakeKeyboard : public OnScreenKeyboard {
 public:
  bool IsVisible() const override { return m_visible; }
  void SetVisible(bool visible) {
    if (std::exchange(m_visible, visible) != visible) emit VisibleChanged();
  }

 private:
  bool m_visible = false;
};

}  // namespace kelvo
