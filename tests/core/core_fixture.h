#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "app/services.h"
#include "core/allowances_manager.h"
#include "core/local_data_keeper.h"
#include "core/profile_manager.h"
#include "core/screen_delegate.h"
#include "service/auth_manager.h"
#include "support/fake_web_socket_client.h"
#include "support/scripted_server.h"
#include "support/test_device.h"

namespace kelvo {

using Json = nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

// Notes what the core asks of the screens. Transitions end at once.
class RecordedScreens : public ScreenDelegate {
 public:
  void ShowLoadingScreen() override { calls << "loading"; }
  void HideLoadingScreen() override { calls << "loaded"; }
  void ShowAlert(const QString& title, const QString& text, Callback<> onAccept) override;
  void ShowNotificationScreen(const QString& text) override { calls << "banner " + text; }
  void ShowScreenFullScreen(FlowScreen screen) override;
  void ShowScreenAloneOnFullScreen(FlowScreen screen, Callback<> onPushed) override;
  void ShowTabScreen(FlowScreen screen) override;
  void ShowStartupScreen() override { calls << "prompts"; }
  void PopAllFullScreenScreens(Callback<> onDone) override;
  void PopAllContentScreens() override { calls << "pop content"; }
  void PopAllMainScreens() override { calls << "pop main"; }
  void UpdateTopScreens() override { calls << "reload"; }
  void HandleReauthAfterApplicationUnpaused() override { calls << "passcodes"; }

  // The calls since this was last asked, joined by commas.
  QString Take() { return std::exchange(calls, {}).join(", "); }

  QStringList calls;
  QString alertText;
  Callback<> acceptAlert;
};

// The windowless app, made but not started, talking to a scripted server.
class CoreTest : public testing::Test {
 protected:
  CoreTest();
  ~CoreTest() override;

  static LocalDataKeeper& Settings() { return LocalDataKeeper::Instance(); }
  static ProfileManager& Profiles() { return ProfileManager::Instance(); }
  static AllowancesManager& Children() { return AllowancesManager::Instance(); }
  static AuthManager& Auth() { return AuthManager::Instance(); }

  // Records as the service sends them; `changes` are laid over the usual fields.
  static Json Child(int pk, const Json& changes = Json::object());
  // Family 5, passcode 1234, with children 1 and 2.
  static Json Family(const Json& changes = Json::object());
  static QByteArray Success(const Json& data);

  void Answer(const QString& path, const Json& data) { server.Script(path, Success(data)); }
  void Refuse(const QString& path, int status);
  void Settle();
  void Start();
  // Starts with stored credentials, gets as far as that family gets, and forgets what was recorded on the way.
  void SignIn(const Json& family = Family());
  // Signs in again, as a change notice would make it.
  void Refresh(const Json& family);

  // These note "done" and "failed" among the events.
  Callback<> Done();
  FailureCallback Failed();
  // Waits for the answers, then gives the managers' events since this was last asked, joined by commas.
  QString Events();

  TestDevice device{{.host = "kelvo.test"}};
  FakeWebSocketClient& sockets = device.UseFakeWebSockets();
  ScriptedServer server;
  QStringList events;
  Services services;
  RecordedScreens screens;
};

}  // namespace kelvo
