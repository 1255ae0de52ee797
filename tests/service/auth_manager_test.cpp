/*
 * Takes the account manager through sign-in, sign-up, password change, impersonation and refresh,
 * with the service's answers scripted. Each test judges the outcome by the calls the app recorded,
 * in order, and by the fields the manager would add to the next request. Where timing matters an
 * answer is held back, the sign-in is changed meanwhile, and only then is the answer let go.
 */
#include "platform/text_table.h"
#include "service/service_fixture.h"

namespace kelvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Auth : public ServiceTest {
 protected:
  Auth() {
    QObject::connect(&auth, &AuthManager::UpdateTopScreens, [this] { ++reloads; });
  }

  // Joined in order, so a comparison also catches a field that has moved. Signed out, only "os
  // version trigby" is left.
  QString AuthKeys() const {
    QStringList keys;
    for (const auto& [key, value] : auth.GetAuthData()) keys << key;
    return keys.join(' ');
  }

  int reloads = 0;
};

TEST_F(Auth, SigningInStoresTheCredentialsOnlyOnSuccess) {
  // The answers are used up in turn: the refusal meets the first sign-in, the profile the second.
  web.Script("/login", {ScriptedAnswer::Json(R"({"status": -102})"), ScriptedAnswer::Json(ProfileAnswer())});
  auth.Login("pat@example.com", "wrong", NoteSuccess(), KeepError());
  Wait();
  EXPECT_TRUE(error && error->IsBadCredentials());
  EXPECT_THAT(app.calls, IsEmpty());
  EXPECT_FALSE(auth.IsLoggedIn());

  auth.Login("pat@example.com", "right", NoteSuccess(), KeepError());
  Wait();
  // The credentials are stored after the profile has arrived and before the caller hears of the
  // success.
  EXPECT_THAT(app.calls, ElementsAre("pre", "profile", "store pat@example.com right", "success", "post"));
  EXPECT_TRUE(auth.IsLoggedIn());
}

TEST_F(Auth, AFailedSignUpForgetsEverything) {
  web.Script("/signup", R"({"status": -4})");
  auth.SignUp("pat@example.com", "pw", NoteSuccess(), KeepError());
  Wait();
  EXPECT_TRUE(error);
  EXPECT_THAT(app.calls, ElementsAre("forget", "clear children", "clear profile", "clear notices"));
  EXPECT_EQ(AuthKeys(), "os version trigby");
}

TEST_F(Auth, SigningOutForAReconnectKeepsWhatIsStored) {
  SignIn();
  auth.LogoutKeepCredentials();
  // Unlike after the failed sign-up above, there is no "forget", so the stored credentials survive
  // for the reconnect.
  EXPECT_THAT(app.calls, ElementsAre("clear children", "clear profile"));
  EXPECT_FALSE(auth.IsLoggedIn());
  auth.SetToken("useless without a password");
  EXPECT_EQ(AuthKeys(), "os version trigby");
}

TEST_F(Auth, ANewPasswordIsUsedOnceTheServiceHasTakenIt) {
  SignIn();
  web.Script("/changepassword", {ScriptedAnswer::Json(R"({"status": -7})"), ScriptedAnswer::Json(R"({"status": 0})")});
  // The first change is refused, so the old password must stay in use; the second is accepted and
  // replaces it.
  for (const char* expected : {"pass-secret", "fresh"}) {
    auth.ChangePassword("fresh", {}, {});
    Wait();
    EXPECT_EQ(auth.GetAuthData().Value("password"), expected);
  }
}

TEST_F(Auth, ImpersonationTakesTheTokensPlace) {
  SignIn();
  EXPECT_FALSE(auth.Impersonate(std::nullopt));
  EXPECT_TRUE(auth.Impersonate("kim@example.com"));
  // Switching to another person drops the token, and impersonation doesn't count as active until a
  // new one is set.
  EXPECT_FALSE(auth.IsLoggedIn() || auth.IsImpersonating());

  auth.SetToken("token");
  // Naming the same person again returns false and leaves the impersonation in force.
  EXPECT_FALSE(auth.Impersonate("kim@example.com"));
  EXPECT_TRUE(auth.IsImpersonating());
  EXPECT_EQ(AuthKeys(), "username password impersonate os version trigby");

  // Text that is no address ends the impersonation. The token set just before is gone as well, so
  // neither field is sent.
  for (const char* notAnAddress : {"kim", ""}) {
    auth.SetToken("token");
    EXPECT_TRUE(auth.Impersonate(notAnAddress));
    EXPECT_EQ(AuthKeys(), "username password os version trigby");
  }
}

TEST_F(Auth, TheNextPersonInheritsNeitherImpersonationNorQueuedCounts) {
  auth.Impersonate("kim@example.com");
  auth.NotifyDoServerUpdate(500);
  auth.ClearCredentials();

  SignIn();
  EXPECT_FALSE(auth.IsImpersonating());
  // A count of 1 is too low to need a refresh, so any request seen here would come from the 500
  // queued before the sign-in.
  auth.NotifyDoServerUpdate(1);
  EXPECT_TRUE(device.http->IsIdle());
}

TEST_F(Auth, AnAnswerForAnEndedSignInChangesNothing) {
  const std::function<void()> endings[] = {
      [this] { auth.ClearCredentials(); },
      [this] { auth.LogoutKeepCredentials(); },
      [this] { auth.UseAuth("kim@example.com", "pw"); },
      [this] { auth.Impersonate("kim@example.com"); },
  };
  for (const auto& end : endings) {
    // A profile, a refusal and an unreadable answer must all end alike once the sign-in is over.
    for (const QByteArray& answer : {ProfileAnswer(), QByteArray(R"({"status": -102})"), QByteArray("junk")}) {
      auth.ClearCredentials();
      SignIn();
      web.Script("/login", {ScriptedAnswer::Hold()});
      auth.ReAuth(NoteSuccess(), KeepError());
      WaitUntilHeld();
      end();
      // The endings record calls of their own; clearing them leaves only what the late answer
      // causes.
      app.calls.clear();
      web.Release(ScriptedAnswer::Json(answer));
      Wait();

      EXPECT_THAT(app.calls, IsEmpty());
      EXPECT_FALSE(auth.IsLoggedIn());
      EXPECT_THAT(web.requests, SizeIs(1));
      ASSERT_TRUE(error);
      // Taking the error out resets it, so that the next round can't pass on an old one.
      EXPECT_EQ(std::exchange(error, nullptr)->GetErrorMessage(), Tr("ERROR_MSG_SIGN_IN_ENDED"));
      EXPECT_THAT(routed, IsEmpty());
    }
  }
}

TEST_F(Auth, ALateRefusalOfASignUpLeavesTheNewSignInAlone) {
  web.Script("/signup", {ScriptedAnswer::Hold()});
  auth.SignUp("kim@example.com", "pw", {}, {});
  // The request has to reach the server before the sign-in changes, or there would be no late
  // answer to test.
  WaitUntilHeld();
  auth.UseAuth("pat@example.com", "pw");
  web.Release(ScriptedAnswer::Json(R"({"status": -4})"));
  Wait();
  EXPECT_EQ(auth.GetAuthData().Value("username"), "pat@example.com");
}

TEST_F(Auth, OneRefreshCoversEveryCountUpToItsOwn) {
  SignIn();
  web.Script("/login", ProfileAnswer(12));
  // The profile stands at 10, so 8 and 10 are skipped and 11 starts the refresh. Its answer brings
  // the profile to 12, which covers the last count too; -1 leaves neither a request nor a log
  // line.
  for (const int count : {-1, 8, 10, 11, 12}) auth.NotifyDoServerUpdate(count);
  Wait();
  EXPECT_THAT(web.requests, SizeIs(1));
  EXPECT_THAT(app.calls, ElementsAre("clear library", "pre", "profile", "post"));
  EXPECT_THAT(app.log, ElementsAre("ReAuth skipped 8", "ReAuth skipped 10", "ReAuth skipped 12"));
  EXPECT_EQ(reloads, 1);
}

TEST_F(Auth, AFailedRefreshIsRoutedAndTheQueueGoesOn) {
  SignIn();
  web.Script("/login", {ScriptedAnswer::Json(R"({"status": -103})"), ScriptedAnswer::Json(ProfileAnswer(12))});
  auth.ForceServerUpdate();
  auth.NotifyDoServerUpdate(12);
  Wait();
  EXPECT_THAT(routed, ElementsAre(StatusCode::ERROR_ACCOUNT_INACTIVE));
  EXPECT_EQ(app.profile->updatecount, 12);
  // The failed refresh reloads nothing; the one reload belongs to the count of 12.
  EXPECT_EQ(reloads, 1);
}

TEST_F(Auth, ACountWaitsForAProfile) {
  auth.NotifyDoServerUpdate(11);
  auth.ForceServerUpdate();
  EXPECT_TRUE(device.http->IsIdle());
  SignIn();
  // Too low to need a refresh itself, this count sets going what was queued before there was a
  // profile.
  auth.NotifyDoServerUpdate(3);
  Wait();
  EXPECT_EQ(reloads, 1);
}

}  // namespace
}  // namespace kelvo
