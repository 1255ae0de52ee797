#include "family_fixture.h"
#include "service/service_fixture.h"
#include "service/transport.h"

namespace kelvo {
namespace {

using devserver::Fields;

class ServiceSignIn : public FamilyTest {
 protected:
  static constexpr char kOther[] = "other@example.com";

  // The number of password checks that a refused sign-in makes.
  int ChecksOfRefused(const QString& login, const Fields& fields) {
    const int before = service.PasswordChecks();
    EXPECT_EQ(service.Ask("/login", fields, login)["status"].toInt(), -102) << login.toStdString();
    return service.PasswordChecks() - before;
  }

  // Posts over the network, as the app does. `status` is the answer's once it has come.
  void Send(const QString& path, const QString& login, FormFields fields, std::optional<int>& status) {
    fields.Set("username", login);
    transport.Post("https://" + service.Host() + "/websvc2" + path, fields, {}, {},
                   [&status](HttpExchange::Result, const QByteArray& text, const QString&) {
                     status = QJsonDocument::fromJson(text)["status"].toInt(-1);
                   });
  }
  // Sends a sign-in and waits until the service has it.
  void SendSignIn(const QString& password, std::optional<int>& status) {
    const size_t arrived = service.Requests("/login").size();
    Send("/login", kLogin, {{"password", password}}, status);
    EXPECT_TRUE(device.WaitUntil([&] { return service.Requests("/login").size() > arrived; }));
  }

  RecordingDelegate app;
  Transport transport{*device.http, app};
};

TEST_F(ServiceSignIn, RefusesAnUnknownAddressWithTheWorkOfAWrongPassword) {
  const Fields wrong{{"password", "wrong-secret"}};
  const int known = ChecksOfRefused(kLogin, wrong);
  EXPECT_GT(known, 0);
  const QString token = Text(service.Ask("/login", {}, kLogin)["authtoken"]);
  EXPECT_EQ(ChecksOfRefused(kLogin, {{"password", "wrong-secret"}, {"authtoken", "made-up"}}), known);
  EXPECT_EQ(ChecksOfRefused("nobody@example.com", wrong), known);
  EXPECT_EQ(ChecksOfRefused("nobody@example.com", {{"password", "wrong-secret"}, {"authtoken", token}}), known);
  Do("/resetpassword");
  EXPECT_EQ(ChecksOfRefused(kLogin, wrong), known);
}

TEST_F(ServiceSignIn, ServesOtherFamiliesWhileAPasswordIsChecked) {
  service.Do("/signup", {}, kOther);
  const QString token = Text(service.Ask("/login", {}, kOther)["authtoken"]);
  service.HoldPasswordChecks(true);
  std::optional<int> refused;
  std::optional<int> served;
  SendSignIn("wrong-secret", refused);
  Send("/getallowances", kOther, {{"password", LocalService::kPassword}, {"authtoken", token}}, served);
  ASSERT_TRUE(device.WaitUntil([&] { return served.has_value(); }));
  EXPECT_EQ(*served, 0);
  EXPECT_FALSE(refused.has_value());

  service.HoldPasswordChecks(false);
  ASSERT_TRUE(device.WaitUntil([&] { return refused.has_value(); }));
  EXPECT_EQ(*refused, -102);
}

TEST_F(ServiceSignIn, JudgesAWaitingSignInByThePasswordStoredWhenItsCheckIsDone) {
  service.HoldPasswordChecks(true);
  std::optional<int> old;
  SendSignIn(LocalService::kPassword, old);
  Do("/changepassword", {{"newpassword", "second-secret"}});
  service.HoldPasswordChecks(false);
  ASSERT_TRUE(device.WaitUntil([&] { return old.has_value(); }));
  EXPECT_EQ(*old, -102);

  std::optional<int> current;
  SendSignIn("second-secret", current);
  ASSERT_TRUE(device.WaitUntil([&] { return current.has_value(); }));
  EXPECT_EQ(*current, 0);
}

}  // namespace
}  // namespace kelvo
