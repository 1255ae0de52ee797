/*
 * Runs the service's sign-in and password requests against a local instance. One test compares how
 * many password checks refused sign-ins cost; the others hold the password work back, post
 * requests through the app's own transport, and see what is answered before and after the work is
 * released. Requests made through service are answered in the call itself, while Send and Deliver
 * leave the status in an optional that stays empty until the reply comes.
 */
#include "family_fixture.h"
#include "service/service_fixture.h"
#include "service/transport.h"

namespace kelvo {
namespace {

using devserver::Fields;

// Adds to the family fixture a second way in: a transport over the device's own HTTP stack, needed
// where a request has to stay open while the test goes on.
class ServiceSignIn : public FamilyTest {
 protected:
  static constexpr char kOther[] = "other@example.com";

  // The number of password checks that a refused sign-in makes.
  int ChecksOfRefused(const QString& login, const Fields& fields) {
    // The counter runs on through the whole test, so the cost of one sign-in is the difference
    // across it.
    const int before = service.PasswordChecks();
    EXPECT_EQ(service.Ask("/login", fields, login)["status"].toInt(), -102) << login.toStdString();
    return service.PasswordChecks() - before;
  }

  // Posts over the network, as the app does. `status` is the answer's once it has come.
  void Send(const QString& path, const QString& login, FormFields fields, std::optional<int>& status) {
    fields.Set("username", login);
    transport.Post("https://" + service.Host() + "/websvc2" + path, fields, {}, {},
                   [&status](HttpExchange::Result, const QByteArray& text, const QString&) {
                     // An answer without a numeric status becomes -1, so it can't pass for the 0
                     // of a success. The status is held by reference and must outlive the reply.
                     status = QJsonDocument::fromJson(text)["status"].toInt(-1);
                   });
  }
  // The same, and waits until the service has the request.
  void Deliver(const QString& path, const QString& login, const FormFields& fields, std::optional<int>& status) {
    // Counted before sending, since earlier requests to the same path are in the list too.
    const size_t arrived = service.Requests(path).size();
    Send(path, login, fields, status);
    EXPECT_TRUE(device.WaitUntil([&] { return service.Requests(path).size() > arrived; }));
  }

  RecordingDelegate app;
  Transport transport{*device.http, app};
};

TEST_F(ServiceSignIn, RefusesAnUnknownAddressWithTheWorkOfAWrongPassword) {
  const Fields wrong{{"password", "wrong-secret"}};
  const int known = ChecksOfRefused(kLogin, wrong);
  // With a baseline of 0 the comparisons below would hold even if no password were checked.
  EXPECT_GT(known, 0);
  const QString token = Text(service.Ask("/login", {}, kLogin)["authtoken"]);
  EXPECT_EQ(ChecksOfRefused(kLogin, {{"password", "wrong-secret"}, {"authtoken", "made-up"}}), known);
  EXPECT_EQ(ChecksOfRefused("nobody@example.com", wrong), known);
  // The token is a real one, but belongs to another login, and it must not change the cost.
  EXPECT_EQ(ChecksOfRefused("nobody@example.com", {{"password", "wrong-secret"}, {"authtoken", token}}), known);
  // From here a reset has been asked for, and a wrong password must still cost the same.
  Do("/resetpassword");
  EXPECT_EQ(ChecksOfRefused(kLogin, wrong), known);
}

TEST_F(ServiceSignIn, ServesOtherFamiliesWhileAPasswordHashIsWorkedOut) {
  service.Do("/signup", {}, kOther);
  // Signed in beforehand, so that this request needs no password work of its own while that work
  // is held.
  const FormFields ordinary{{"password", LocalService::kPassword},
                            {"authtoken", Text(service.Ask("/login", {}, kOther)["authtoken"])}};
  const QString token = Text(service.Ask("/login", {}, kLogin)["authtoken"]);
  // A mailed code is hashed like a password, and a reset needs no sign-in.
  const struct {
    const char* path;
    const char* login;
    FormFields fields;
    // The change of password stands last, because the delete code request above it still signs in
    // with kPassword.
    int status;
  } slow[] = {
      {"/login", kLogin, {{"password", "wrong-secret"}}, -102},
      {"/signup", "new@example.com", {{"password", "new-secret"}}, 0},
      {"/resetpassword", kLogin, {}, 0},
      {"/getdeletecode", kLogin, {{"password", LocalService::kPassword}, {"authtoken", token}}, 0},
      {"/changepassword", kLogin, {{"password", LocalService::kPassword}, {"newpassword", "second-secret"}}, 0},
  };
  for (const auto& request : slow) {
    SCOPED_TRACE(request.path);
    // Held before the request goes out; otherwise it could be finished before the other family is
    // served.
    service.HoldPasswordWork(true);
    std::optional<int> waiting;
    std::optional<int> served;
    Deliver(request.path, request.login, request.fields, waiting);
    Send("/getallowances", kOther, ordinary, served);
    ASSERT_TRUE(device.WaitUntil([&] { return served.has_value(); }));
    EXPECT_EQ(*served, 0);
    // Still open, which shows that the other family was served during the wait and not after it.
    EXPECT_FALSE(waiting.has_value());

    service.HoldPasswordWork(false);
    ASSERT_TRUE(device.WaitUntil([&] { return waiting.has_value(); }));
    EXPECT_EQ(*waiting, request.status);
  }
  // The new passwords work, so the held requests were carried through and not merely answered.
  EXPECT_EQ(service.Ask("/login", {{"password", "new-secret"}}, "new@example.com")["status"].toInt(), 0);
  EXPECT_EQ(service.Ask("/login", {{"password", "second-secret"}}, kLogin)["status"].toInt(), 0);
}

TEST_F(ServiceSignIn, JudgesAWaitingSignInByThePasswordStoredWhenItsCheckIsDone) {
  service.HoldPasswordWork(true);
  std::optional<int> old;
  Deliver("/login", kLogin, {{"password", LocalService::kPassword}}, old);
  // The waiting sign-in had the right password when it arrived. The change goes through while its
  // check is held, so by the time the check is done that password is out of date and the answer is
  // -102.
  Do("/changepassword", {{"newpassword", "second-secret"}});
  service.HoldPasswordWork(false);
  ASSERT_TRUE(device.WaitUntil([&] { return old.has_value(); }));
  EXPECT_EQ(*old, -102);

  std::optional<int> current;
  Deliver("/login", kLogin, {{"password", "second-secret"}}, current);
  ASSERT_TRUE(device.WaitUntil([&] { return current.has_value(); }));
  EXPECT_EQ(*current, 0);
}

}  // namespace
}  // namespace kelvo
