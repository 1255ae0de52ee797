/*
 * Drives the whole app by taps against a local server that can be stopped, to check what long
 * pauses and a lost connection do. The fixture builds the server first, then the device from its
 * options, then the app, and signs in during set-up. The tests move the device's clock with
 * PauseFor, let requests and animations finish through Settle, and read the outcome from the
 * managers, the visible texts and the server's count of sign-in requests.
 */
#include <gmock/gmock.h>

#include <QTemporaryDir>
#include <optional>

#include "app/app.h"
#include "controls/canvas_window.h"
#include "controls/fields/tq_rich_input_field.h"
#include "core/allowances_manager.h"
#include "core/local_data_keeper.h"
#include "core/profile_manager.h"
#include "devserver/server.h"
#include "model/forms.h"
#include "platform/text_table.h"
#include "screens/framework/passcode_screen.h"
#include "service/auth_manager.h"
#include "support/finger.h"
#include "support/local_service.h"

namespace kelvo {
namespace {

using testing::Contains;
using testing::Not;

// The sample family's service, which a test can stop and start again at the same address with the same data.
class StoppableService {
 public:
  // The first start runs with m_port still 0. The port the server then reports is kept, so that a
  // later Start() listens where the app's fixed options already point.
  StoppableService() {
    Start();
    m_port = m_server->Port();
    m_certificate = m_server->CertificatePath();
  }

  // A void method of its own because a fatal assertion returns from the function it stands in,
  // which a constructor does not allow.
  void Start() {
    devserver::Options options;
    options.dataDir = m_folder.path();
    options.port = m_port;
    options.disposable = true;
    options.sample = true;
    options.sampleNotices = false;
    options.samplePassword = LocalService::kPassword;
    // The clock is looked up at each call, since the service is built before the device. While no
    // clock exists, a new SteppedClock gives the time.
    options.now = [] { return Clock::HasInstance() ? Clock::Instance().UtcNow() : SteppedClock().UtcNow(); };
    m_server.emplace(options);
    ASSERT_EQ(m_server->Start(), "");
  }
  void Stop() { m_server.reset(); }

  // Needs a running server, as the host is read from it.
  Options AppOptions() const {
    Options options;
    options.host = options.webHost = m_server->Host();
    options.caFile = m_certificate;
    return options;
  }
  // Counts what the present server object reports, and gives 0 while it is stopped.
  size_t SignIns() const { return m_server ? m_server->Requests("/login").size() : 0; }

 private:
  QTemporaryDir m_folder;
  quint16 m_port = 0;
  QString m_certificate;
  std::optional<devserver::Server> m_server;
};

// The whole app on a new device, signed in by taps to the sample family.
struct AwayAndOffline : testing::Test {
  void SetUp() override {
    app = std::make_unique<App>();
    // This device has greeted the family today already, so no tip or feedback question stands in the way.
    const QString today = device.Time().LocalNow().date().toString(Qt::ISODate);
    // Both dates must be set before Start(), so that the app finds them when it opens.
    LocalDataKeeper::Instance().SetLastAskForReview(today);
    LocalDataKeeper::Instance().SetTipOfDayLastShownDate(today);
    app->Start();
    finger = std::make_unique<Finger>(device, app->Window());
    Settle();
    finger->Tap("I already have an account");
    Fill(0, devserver::kSampleLogin);
    Fill(1, LocalService::kPassword);
    finger->Tap("Sign in");
    Settle();
    ASSERT_TRUE(AuthManager::Instance().IsLoggedIn());
  }

  void Fill(int field, const QString& text) {
    finger->Tap(finger->All<TQ_RichInputField>().at(field));
    // Selects what the field already holds, so that the typed text replaces it.
    finger->Key(Qt::Key_A, Qt::ControlModifier);
    finger->Type(text);
  }

  // Lets the answers come, and the tries and the slides end.
  void Settle() {
    // Several rounds, because an answer or a finished slide can lead to another request. A failed
    // wait ends only this helper, not the test that called it.
    for (int i = 0; i < 4; ++i) {
      ASSERT_TRUE(device.WaitForAnswers());
      device.Advance(1);
    }
  }

  void PauseFor(double seconds) {
    device.PauseFor(seconds);
    Settle();
  }

  bool AsksForAPasscode() { return !finger->All<PasscodeScreen>().empty(); }

  StoppableService service;
  // Takes its options from the service, so the service must stay declared above it. Destruction
  // runs the other way: finger, app, device, service.
  TestDevice device{service.AppOptions()};
  std::unique_ptr<App> app;
  std::unique_ptr<Finger> finger;
};

// On the home tab nothing needs a passcode: a long pause only signs in again.
TEST_F(AwayAndOffline, OnlyAPauseOfOverFiveMinutesSignsInAgain) {
  const size_t signIns = service.SignIns();
  // Exactly five minutes, 5 * 60 = 300 seconds, still counts as short; the 360 seconds below are
  // over the limit.
  PauseFor(300);
  EXPECT_EQ(service.SignIns(), signIns);
  PauseFor(360);
  EXPECT_EQ(service.SignIns(), signIns + 1);
  EXPECT_TRUE(AuthManager::Instance().IsLoggedIn());
  EXPECT_FALSE(AsksForAPasscode()) << "nothing open needs the passcode";
}

TEST_F(AwayAndOffline, ASixMinutePauseAsksAgainForThePasscodeOfTheChildWhoseScreenIsOpen) {
  // The family guards each child's screen with the child's passcode, and Maya has one.
  UserDetails guard;
  guard.SetChildPassChildScreen(true);
  int saved = 0;
  ProfileManager::Instance().UpdateProfile(guard, {[&] { ++saved; }}, {});
  // A copy, so the new pin reaches the manager's own child only through UpdateAllowance.
  Allowance maya(*AllowancesManager::Instance().SortedAllowances().front());
  ASSERT_EQ(maya.name, "Maya");
  maya.pin = "2468";
  AllowancesManager::Instance().UpdateAllowance(maya, {}, {}, {[&] { ++saved; }}, {});
  Settle();
  // Both updates report success through the same counter, so 2 means that neither failed nor is
  // still under way.
  ASSERT_EQ(saved, 2);

  finger->Tap("Maya");
  Settle();
  ASSERT_TRUE(AsksForAPasscode()) << "her screen opens behind her passcode";
  finger->Type("2468");
  Settle();
  ASSERT_FALSE(AsksForAPasscode());
  ASSERT_EQ(AllowancesManager::Instance().SelectedAllowancePk(), maya.allowancepk);

  PauseFor(360);
  EXPECT_TRUE(AsksForAPasscode()) << "her screen is open, and a long pause asks again";
  finger->Type("2468");
  Settle();
  EXPECT_FALSE(AsksForAPasscode());
  EXPECT_EQ(AllowancesManager::Instance().SelectedAllowancePk(), maya.allowancepk) << "and her screen stays";
}

TEST_F(AwayAndOffline, AStoppedServiceLeadsToTheReconnectScreenAndItsReturnLeadsBack) {
  const QString message = Tr("RECONNECT_SCREEN_MESSAGE");
  ASSERT_THAT(finger->Texts(), Not(Contains(message)));
  service.Stop();
  // The pause is what makes the app sign in again and so notice that the service is gone.
  PauseFor(360);
  EXPECT_THAT(finger->Texts(), Contains(message));
  EXPECT_FALSE(AuthManager::Instance().IsLoggedIn());

  finger->Tap(Tr("RECONNECT_SCREEN_RECONNECT"));
  Settle();
  ASSERT_THAT(finger->Texts(), Contains(Tr("LOGIN_SCREEN_ALERT_LOGIN_FAILED_TITLE"))) << "still gone";
  finger->Tap(Tr("ALERT_SCREEN_OK"));
  Settle();
  EXPECT_THAT(finger->Texts(), Contains(message));

  // Same port and data folder as before, so the app reconnects without new options.
  service.Start();
  finger->Tap(Tr("RECONNECT_SCREEN_RECONNECT"));
  Settle();
  EXPECT_TRUE(AuthManager::Instance().IsLoggedIn());
  EXPECT_THAT(finger->Texts(), Not(Contains(message)));
  EXPECT_FALSE(AsksForAPasscode());
}

}  // namespace
}  // namespace kelvo
