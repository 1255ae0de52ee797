#pragma once

#include "model/forms.h"
#include "model/model_delegate.h"
#include "service/service_fixture.h"
#include "support/local_service.h"
#include "support/model_values.h"

namespace kelvo {

// The app's own service client and records, talking to the local service over TLS.
class ClientTest : public testing::Test, public ModelDelegate {
 protected:
  ClientTest() { server.SetServerAddress("https://" + service.Host() + "/websvc2"); }

  UserProfilePtr CurrentUser() const override { return app.profile; }
  std::vector<AllowancePtr> Children() const override { return app.profile->allowances; }
  QString SelectedLanguageCode() const override { return "EN"; }
  void FetchPage(const QString& url, PageCallback onComplete) override { transport.Get(url, onComplete); }

  void SignIn() {
    auth.Login(devserver::kSampleLogin, LocalService::kPassword, {}, {});
    ASSERT_TRUE(device.WaitForAnswers());
    ASSERT_TRUE(app.profile);
  }

  // Runs one of the client's operations, which has to succeed, and returns its answer.
  template <class Response, class... Arguments>
  Response Run(auto operation, const Arguments&... arguments) {
    Response answer;
    (server.*operation)(
        arguments..., [&](const Response& response) { answer = response; },
        [](const ErrorResponsePtr& error) { ADD_FAILURE() << error->ToString().toStdString(); });
    EXPECT_TRUE(device.WaitForAnswers());
    return answer;
  }

  // Empty unless the answer is HTTP 200.
  QByteArray Get(const QString& url) {
    QByteArray body;
    transport.Get(url,
                  [&](int status, const QByteArray& answer, const QString&) { body = status == 200 ? answer : ""; });
    EXPECT_TRUE(device.WaitForAnswers());
    return body;
  }

  LocalService service{LocalService::Content::SampleWithNotices};
  TestDevice device{service.AppOptions()};
  RecordingDelegate app;
  Transport transport{*device.http, app};
  AllowanceServer server{transport, app};
  AuthManager auth{server, app};
};

}  // namespace kelvo
