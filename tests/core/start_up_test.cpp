/*
 * Follows the app from launch to the home screen, and through errors, pauses and sign-outs, by
 * comparing recorded screen calls as one text. Settings and scripted answers set the scene, Start
 * or MoveOnFlow sets the flow going, and Settle lets the work finish before the calls are taken.
 * Taking them empties the record, so a check covers just what happened since the last one. Pauses
 * are played on a fake clock.
 */
#include "core/application_controller.h"
#include "core/core_fixture.h"
#include "core/start_up_flow.h"
#include "platform/text_table.h"
#include "service/allowance_server.h"

namespace kelvo {
namespace {

const QString kHome = "pop full, tab Allowances, prompts";
const QString kToLogin = "only Login, pop content, pop main";
const QString kToReconnect = "only Reconnect, pop content, pop main";

class StartUp : public CoreTest {
 protected:
  void StoreCredentials() {
    Settings().SetLogin("pat@example.com");
    Settings().SetPassword("secret-password");
  }

  QString MoveOn() {
    StartUpFlow::Instance().MoveOnFlow();
    Settle();
    return screens.Take();
  }

  QString PauseFor(double seconds) {
    device.PauseFor(seconds);
    Settle();
    return screens.Take();
  }
};

TEST_F(StartUp, WithoutAStoredPasswordShowsTheSignInScreenAndSendsNothing) {
  Settings().SetLogin("pat@example.com");
  Start();
  EXPECT_EQ(screens.Take(), kToLogin);
  EXPECT_THAT(server.requests, IsEmpty());
  EXPECT_FALSE(device.frameLoop->NextFrameDue());
}

TEST_F(StartUp, SignsInWithTheStoredCredentialsAndReachesHome) {
  StoreCredentials();
  Answer("/login", Family());
  Start();

  EXPECT_EQ(screens.Take(), "loading, loaded, " + kHome);
  EXPECT_EQ(Events(), "lock, created 1, created 2, refreshed, profile");
  EXPECT_TRUE(Settings().HasEverLoggedIn());
  EXPECT_TRUE(Settings().NotificationsAskedAbout());

  const QString pushToken = server.RequestsTo("/adddevicetoken").back().Field("token");
  // An empty token would match every log line in the filter below, so it is ruled out first.
  ASSERT_FALSE(pushToken.isEmpty());
  for (const QString& secret : {QString("secret-"), pushToken})
    EXPECT_THAT(device.LogLines().filter(secret), IsEmpty());
}

TEST_F(StartUp, ANewFamilyGoesThroughTheSetUpScreensInTurn) {
  device.Android().NeedNotificationPermission();
  // Both the passcode and the period are unset here. Each refresh fills in one of them, so the
  // flow gets one screen further at a time.
  SignIn(Family({{"adminpin", ""}, {"allowanceperiod", -1}}));
  EXPECT_EQ(MoveOn(), "SetupPasscode");
  Refresh(Family({{"allowanceperiod", -1}}));
  EXPECT_EQ(MoveOn(), "SetupPeriod");
  Refresh(Family());
  EXPECT_EQ(MoveOn(), "SetupNotifications");
  EXPECT_EQ(device.Push().fetches, 0);
  Settings().SetNotificationsAskedAbout(true);
  EXPECT_EQ(MoveOn(), kHome);
}

TEST_F(StartUp, RegistersForPushOnceForEachSignIn) {
  SignIn();
  MoveOn();
  EXPECT_EQ(device.Push().fetches, 1);

  // The sign-in screen signs in by itself, and only then moves the flow on.
  StartUpFlow::Instance().LogoutButKeepCredentials();
  Auth().Login("sam@example.com", "other", {}, Failed());
  Settle();
  MoveOn();
  EXPECT_EQ(device.Push().fetches, 2);
}

TEST_F(StartUp, AFailedSignInIsShownFirstAndRoutedOnceAccepted) {
  StoreCredentials();
  Refuse("/login", -102);
  Start();
  // The flow stops at the alert; the sign-in screen comes only when the stored acceptAlert is
  // called.
  EXPECT_EQ(screens.Take(), "loading, loaded, alert");
  EXPECT_EQ(screens.alertText, Tr("ERROR_MSG_INVALID_AUTH_FIELDS"));
  screens.acceptAlert();
  EXPECT_EQ(screens.Take(), kToLogin);
  EXPECT_TRUE(Settings().HasCredentials());

  server.Script("/login", {ScriptedAnswer::HangUp()});
  MoveOn();
  screens.acceptAlert();
  EXPECT_EQ(screens.Take(), kToReconnect);

  Answer("/login", Family());
  EXPECT_EQ(MoveOn(), "loading, loaded, " + kHome);
}

TEST_F(StartUp, ASecondFlowWaitsForTheSignInThatIsUnderWay) {
  StoreCredentials();
  Answer("/login", Family());
  // Nothing has settled yet, so the sign-in is still open when MoveOn comes. The second flow must
  // wait for it rather than send another /login.
  services.Start(screens);
  EXPECT_EQ(MoveOn(), "loading, loaded, " + kHome);
  EXPECT_EQ(server.RequestsTo("/login").size(), 1);
}

TEST_F(StartUp, AnErrorThatNobodyHandlesIsRoutedByItsKind) {
  SignIn();
  const auto call = [this] {
    Children().LoadAllowances({}, {});
    Settle();
    return screens.Take();
  };

  server.Script("/getallowances", {ScriptedAnswer::Status(500)});
  EXPECT_EQ(call(), "");

  server.Script("/getallowances", {ScriptedAnswer::HangUp()});
  EXPECT_EQ(call(), kToReconnect);
  EXPECT_TRUE(Profiles().IsEmpty());
  EXPECT_TRUE(Settings().HasCredentials());

  MoveOn();
  // In a running session a refusal also drops the stored credentials, whereas a refused sign-in at
  // the start keeps them.
  Refuse("/getallowances", -102);
  EXPECT_EQ(call(), kToLogin);
  EXPECT_FALSE(Settings().HasCredentials());
}

TEST_F(StartUp, AnErrorLetGoOfAtShutDownReachesNoScreen) {
  StoreCredentials();
  Refuse("/login", -102);
  Start();
  screens.Take();
  services.Stop();
  // Replacing the callback destroys what it holds; after Stop that must not set off any routing.
  screens.acceptAlert = {};
  EXPECT_EQ(screens.Take(), "");
}

TEST_F(StartUp, OnlyAPauseOfOverFiveMinutesAsksForPasscodesAgain) {
  SignIn();
  // The limit itself is not over it: 300 seconds bring nothing but a cleared badge, 301 bring the
  // passcodes.
  EXPECT_EQ(PauseFor(300), "");
  EXPECT_EQ(device.Android().Calls("cancelAll").size(), 1);
  EXPECT_EQ(PauseFor(301), "loading, loaded, passcodes");
}

TEST_F(StartUp, SettingTheClockBackDoesNotShortenAPause) {
  SignIn();
  const QDateTime before = device.clock->UtcNow();
  device.frameLoop->Pause(device.clock->Now());
  // The clock behind Now moves on by 600 seconds while UTC returns to its value before the pause.
  // Measured by UTC, the pause would have no length and ask for nothing.
  device.Time().Jump(600);
  device.Time().SetUtcNow(before);
  device.frameLoop->Resume();
  Settle();
  EXPECT_EQ(screens.Take(), "loading, loaded, passcodes");
}

TEST_F(StartUp, AReturnFromAPauseThatBeganBeforeTheStartAsksNothing) {
  StoreCredentials();
  Answer("/login", Family());
  device.frameLoop->Pause(device.clock->Now());
  Start();
  screens.Take();
  // Long enough to ask for passcodes, but the pause began before Start, so its length does not
  // count.
  device.Time().Jump(600);
  device.frameLoop->Resume();
  Settle();
  EXPECT_EQ(screens.Take(), "");
  EXPECT_EQ(device.Android().Calls("cancelAll").size(), 1) << "the badge goes all the same";
}

TEST_F(StartUp, ALongPauseWithoutASignInSignsInAndGoesHome) {
  SignIn();
  StartUpFlow::Instance().ExitToReconnectScreen();
  screens.Take();
  Answer("/login", Family());
  EXPECT_EQ(PauseFor(360), "loading, loaded, " + kHome) << "there is nothing open to guard";
}

TEST_F(StartUp, AFailedSignInAfterAPauseStillGuardsWhatStaysOpen) {
  SignIn();
  // Status 500 leaves the family open, so the passcodes guard it. A lost connection leads out to
  // the reconnect screen, where none are asked for.
  server.Script("/login", {ScriptedAnswer::Status(500)});
  EXPECT_EQ(PauseFor(360), "loading, loaded, passcodes");
  server.Script("/login", {ScriptedAnswer::HangUp()});
  EXPECT_EQ(PauseFor(360), "loading, loaded, " + kToReconnect);
}

TEST_F(StartUp, AnyPauseEndsAnImpersonation) {
  SignIn();
  Auth().Impersonate("other@example.com");
  MoveOn();
  ASSERT_TRUE(Auth().IsImpersonating());

  EXPECT_EQ(PauseFor(1), "loading, loaded, " + kHome);
  // The sign-in after the pause is for the user's own family, so it goes out without the
  // impersonate field.
  EXPECT_TRUE(server.RequestsTo("/login").back().Field("impersonate").isNull());
}

TEST_F(StartUp, TheSocketFollowsTheFamily) {
  SignIn();
  device.RunFrames();
  ASSERT_EQ(sockets.peers.size(), 1);
  EXPECT_EQ(sockets.Last().url, "wss://kelvo.test/ws/update/5/");
  sockets.Last().Accept();

  // The same family keeps its socket. Another userpk means another address, and the new socket is
  // given six seconds to appear.
  Refresh(Family());
  device.RunFrames();
  EXPECT_EQ(sockets.peers.size(), 1);

  Refresh(Family({{"userpk", 6}}));
  device.Advance(6);
  EXPECT_EQ(sockets.Last().url, "wss://kelvo.test/ws/update/6/");
  sockets.Last().Accept();

  Auth().LogoutKeepCredentials();
  EXPECT_FALSE(sockets.Last().isOpen);
}

TEST_F(StartUp, TheFlashClockRunsOnlyWhileSomethingListens) {
  std::vector<int> counts;
  const auto listenFor = [&](double seconds) {
    // The listener dies at the end of the call and takes its connection with it, so the five
    // seconds in between add no counts. The next listener gets 3: the count goes on from where it
    // stopped.
    const QObject listener;
    QObject::connect(&ApplicationController::Instance(), &ApplicationController::BlinkerEvent, &listener,
                     [&](int count) { counts.push_back(count); });
    device.Advance(seconds);
  };

  listenFor(1.2);
  EXPECT_THAT(counts, ElementsAre(1, 2));
  device.Advance(5);
  EXPECT_FALSE(device.frameLoop->NextFrameDue());
  listenFor(0.6);
  EXPECT_THAT(counts, ElementsAre(1, 2, 3));
}

TEST(ApplicationController, PointsTheServiceClientAtTheHostOverHttps) {
  // The port is part of the host and must survive into the address. Building Services is enough to
  // set it; nothing is started.
  const TestDevice device({.host = "kelvo.test:8443"});
  const Services services;
  EXPECT_EQ(AllowanceServer::Instance().CreateEndPointAddress("/login"), "https://kelvo.test:8443/websvc2/login");
}

}  // namespace
}  // namespace kelvo
