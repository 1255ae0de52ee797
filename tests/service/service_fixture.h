/*
 * Gives the service tests a whole service layer, from transport to sign-in, on top of a test
 * device. Operations run against the scripted server, while the delegate writes its calls into one
 * list in the order they come, so a test can compare the sequence. A test scripts an answer,
 * starts an operation with NoteSuccess and KeepError, and calls Wait before it looks at the
 * results.
 */
#pragma once

#include <gmock/gmock.h>

#include "model/user_profile.h"
#include "service/allowance_server.h"
#include "service/auth_manager.h"
#include "service/service_delegate.h"
#include "service/transport.h"
#include "support/scripted_server.h"
#include "support/test_device.h"

namespace kelvo {

// Stands in for the layers above the service: holds the profile and writes down what it is asked to do.
class RecordingDelegate : public ServiceDelegate {
 public:
  UserProfilePtr CurrentUser() const override { return profile; }
  void SetCurrentUser(const UserProfilePtr& user) override {
    calls << "profile";
    profile = user;
  }

  void PreHandleResponse(const IBaseResponse& response) override {
    calls << "pre";
    // This does more than record: a token in the answer replaces the current one, and an answer
    // without a token leaves it alone.
    if (!response.AuthToken().isEmpty()) AuthManager::Instance().SetToken(response.AuthToken());
  }
  void PostHandleResponse(const IBaseResponse&) override { calls << "post"; }

  void StoreCredentials(const QString& login, const QString& password) override {
    calls << "store " + login + ' ' + password;
  }
  void ForgetCredentials() override { calls << "forget"; }
  void ClearAllowances() override { calls << "clear children"; }
  void ClearProfile() override {
    calls << "clear profile";
    profile = nullptr;
  }
  void ClearNotifications() override { calls << "clear notices"; }
  void ClearChoreDefinitions() override { calls << "clear library"; }

  QString AppVersion() const override { return "1.2.3"; }
  QString DeviceId() const override { return deviceId; }
  QString PushToken() const override { return pushToken; }
  void AppLog(const QString& line) override { log << line; }

  UserProfilePtr profile;
  QString deviceId = "phone-1";
  // The password and the token of the sign-in contain the word "secret" as well, so one text
  // search finds any of them in a log or report.
  QString pushToken = "push-secret";
  QStringList calls;
  QStringList log;
};

// The whole service layer, talking to a scripted server.
class ServiceTest : public testing::Test {
 protected:
  ServiceTest() {
    server.SetServerAddress(web.Url());
    QObject::connect(&server, &AllowanceServer::FinishedHandlingErrorEvent,
                     [this](const ErrorResponse& finished) { routed.push_back(finished.server_status); });
  }

  // The placeholders are filled in the reverse order of the parameters: ProfileAnswer(10, 0) gives
  // updatecount 10 and userpk 0.
  static QByteArray ProfileAnswer(int updateCount = 10, int userPk = 7) {
    return QString(R"({"status": 0, "authtoken": "token-secret", "data": {"userpk": %1, "updatecount": %2}})")
        .arg(userPk)
        .arg(updateCount)
        .toUtf8();
  }

  // Signs in and wipes the traces of it.
  void SignIn() {
    web.Script("/login", ProfileAnswer());
    auth.Login("pat@example.com", "pass-secret", {}, {});
    Wait();
    ASSERT_TRUE(auth.IsLoggedIn());
    web.requests.clear();
    app.calls.clear();
  }

  // A failed ASSERT leaves only this function. The calling test is marked as failed but goes on,
  // so it must still check a pointer before using it.
  void Wait() { ASSERT_TRUE(device.WaitForAnswers()); }
  void WaitUntilHeld() {
    ASSERT_TRUE(device.WaitUntil([this] { return web.HeldCount() > 0; }));
  }

  // A success callback for any operation; it leaves "success" among the delegate's calls.
  auto NoteSuccess() {
    // The parameter pack takes any number of arguments of any type, none included.
    return [this](const auto&...) { app.calls << "success"; };
  }
  FailureCallback KeepError() {
    return [this](const ErrorResponsePtr& failure) { error = failure; };
  }

  // Members are built in this order and destroyed in reverse. Each one refers to those above it,
  // so the order must stay; error comes last and is released while the server it was made with
  // still exists.
  TestDevice device;
  ScriptedServer web;
  RecordingDelegate app;
  std::vector<StatusCode> routed;
  Transport transport{*device.http, app};
  AllowanceServer server{transport, app};
  AuthManager auth{server, app};
  ErrorResponsePtr error;
};

}  // namespace kelvo
