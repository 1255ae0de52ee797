/*
 * Builds one app without windows, whose network, socket, screens and credentials live in memory,
 * and lets a fuzz program drive it. A program resets the world, starts a manager's call, and then
 * passes its input to Answer or Receive, which hand it to the callbacks that PendingHttp and
 * HeldSockets keep. Settle then fails whatever is still waiting. The managers are shared by all
 * inputs of a run, so Reset has to come between inputs that change them. A broken rule or a Qt
 * warning aborts the process, which is how a finding shows.
 */
#include "fuzz/fuzz_world.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <deque>

#include "core/allowances_manager.h"
#include "core/application_controller.h"
#include "core/chore_definitions_manager.h"
#include "core/local_data_keeper.h"
#include "core/notification_manager.h"
#include "core/profile_manager.h"
#include "core/screen_delegate.h"
#include "core/start_up_flow.h"
#include "model/locale.h"
#include "model/model_delegate.h"
#include "model/user_profile.h"
#include "platform/clock.h"
#include "platform/credential_store.h"
#include "platform/desktop/desktop_android.h"
#include "platform/desktop/desktop_push_client.h"
#include "platform/http_client.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/text_table.h"
#include "platform/web_socket_client.h"
#include "service/allowance_server.h"
#include "service/auth_manager.h"
#include "service/service_delegate.h"
#include "service/tq_web_socket.h"
#include "service/transport.h"

namespace kelvo::fuzz {
namespace {

// The sample family's morning, in New York.
class FixedClock : public Clock {
 public:
  double Now() const override { return 100; }
  // 14:00 UTC is 10:00 in New York, three days after summer time began there, so both zones agree
  // that today is 12 March.
  QDateTime UtcNow() const override { return {QDate(2025, 3, 12), QTime(14, 0), Qt::UTC}; }
  QTimeZone LocalZone() const override { return m_zone; }

 private:
  // Looking a zone up reads the system's zone files, which would cost more than a whole input.
  QTimeZone m_zone{"America/New_York"};
};

// What is logged is of no interest, and writing it would slow the fuzzer down.
class SilentLog : public Log {
  void Write(Level, const QString&) override {}
};

class MemoryCredentials : public CredentialStore {
 public:
  QString Password() override { return m_password; }
  void SetPassword(const QString& password) override { m_password = password; }

 private:
  QString m_password;
};

class SwitchableAndroid : public DesktopAndroid {
 public:
  SwitchableAndroid() : DesktopAndroid(QLocale("en_US")) {}
  void SetLocale(const QString& name) { m_locale = QLocale(name); }
};

// Holds every request until Settle ends it.
class PendingHttp : public HttpClient {
 public:
  RequestId Send(HttpRequest, Callback<const HttpExchange&> onDone) override {
    // The callback is only queued, so no caller is answered before Send has returned its id. Ids
    // start at 1.
    m_pending.push_back(std::move(onDone));
    return ++m_lastId;
  }
  // A cancelled request stays in the queue, and its callback still runs when the queue is answered
  // or failed.
  void Cancel(RequestId) override {}
  bool IsIdle() const override { return m_pending.empty(); }

  // Answers what is in flight now with `body`; what that sets off stays in flight.
  void AnswerAll(const QByteArray& body) {
    std::deque<Callback<const HttpExchange&>> answered;
    // A callback may send again, which would grow the queue during the loop and invalidate its
    // iterators. After the swap, new requests land in the empty queue: with two in flight, of
    // which the first sends a third, two get `body` and the third waits.
    std::swap(answered, m_pending);
    for (const auto& onDone : answered) {
      onDone({.result = HttpExchange::Result::Success,
              .statusCode = 200,
              .contentType = "application/json",
              .body = body});
    }
  }

  void FailAll() {
    // Unlike AnswerAll, this also ends what the callbacks send meanwhile. It returns only once
    // they stop sending, so code that retried at once after every lost connection would hang here.
    while (!m_pending.empty()) {
      const Callback<const HttpExchange&> onDone = std::move(m_pending.front());
      // Taken out before it runs, so that the queue, and with it IsIdle, no longer counts the
      // request being ended.
      m_pending.pop_front();
      onDone({.result = HttpExchange::Result::ConnectionError, .error = "No network"});
    }
  }

 private:
  std::deque<Callback<const HttpExchange&>> m_pending;
  RequestId m_lastId = 0;
};

class SilentConnection : public WebSocketConnection {
  void Send(const QString&) override {}
};

// Keeps the events of the last connection, so that messages can be made to arrive on it.
class HeldSockets : public WebSocketClient {
 public:
  std::unique_ptr<WebSocketConnection> Open(const QString&, WebSocketConnection::Events events) override {
    // A later connection replaces these events, so messages go to the newest one. Opening is not
    // reported from here; the world does that once Connect has returned.
    latest = std::move(events);
    return std::make_unique<SilentConnection>();
  }

  WebSocketConnection::Events latest;
};

class FuzzPlatform : public Platform {
 public:
  explicit FuzzPlatform(const QString& dataDir) : Platform({.dataDir = dataDir}) {
    log = std::make_shared<SilentLog>();
    clock = std::make_shared<FixedClock>();
    preferences = std::make_shared<Preferences>(dataDir);
    credentials = std::make_shared<MemoryCredentials>();
    android = std::make_shared<SwitchableAndroid>();
    http = std::make_shared<PendingHttp>();
    webSockets = std::make_shared<HeldSockets>();
    push = std::make_shared<DesktopPushClient>();
    // The old table goes first, or it would take the instance with it.
    texts.reset();
    // The path is fixed when the program is built, so the source tree has to be there when it
    // runs.
    texts = std::make_shared<TextTable>(KELVO_SOURCE_DIR "/assets/texts");
  }
};

class NoScreens : public ScreenDelegate {
  void ShowLoadingScreen() override {}
  void HideLoadingScreen() override {}
  // Accepted at once, like the other callbacks here, since a flow that waits for a screen would
  // otherwise stop halfway.
  void ShowAlert(const QString&, const QString&, Callback<> onAccept) override { onAccept(); }
  void ShowNotificationScreen(const QString&) override {}
  void ShowScreenFullScreen(FlowScreen) override {}
  void ShowScreenAloneOnFullScreen(FlowScreen, Callback<> onPushed) override { onPushed(); }
  void ShowTabScreen(FlowScreen) override {}
  void ShowStartupScreen() override {}
  void PopAllFullScreenScreens(Callback<> onDone) override { onDone(); }
  void PopAllContentScreens() override {}
  void PopAllMainScreens() override {}
  void UpdateTopScreens() override {}
  void HandleReauthAfterApplicationUnpaused() override {}
};

// Passes on what the records and the service client ask of the managers, as the app's composition root does.
class Delegate : public ModelDelegate, public ServiceDelegate {
 public:
  // The managers are looked up on each call because the delegate is made before them. Nothing may
  // call it until they exist.
  UserProfilePtr CurrentUser() const override { return ProfileManager::Instance().CurrentUser(); }
  void SetCurrentUser(const UserProfilePtr& profile) override { ProfileManager::Instance().SetCurrentUser(profile); }
  std::vector<AllowancePtr> Children() const override { return AllowancesManager::Instance().Allowances(); }
  void PreHandleResponse(const IBaseResponse& response) override {
    ProfileManager::Instance().PreHandleResponse(response);
  }
  void PostHandleResponse(const IBaseResponse& response) override {
    ProfileManager::Instance().PostHandleResponse(response);
  }
  void StoreCredentials(const QString& login, const QString& password) override {
    LocalDataKeeper::Instance().SetLogin(login);
    LocalDataKeeper::Instance().SetPassword(password);
  }
  void ForgetCredentials() override { StoreCredentials({}, {}); }
  void ClearAllowances() override { AllowancesManager::Instance().Clear(); }
  void ClearProfile() override { ProfileManager::Instance().Clear(); }
  void ClearNotifications() override { NotificationManager::Instance().Clear(); }
  void ClearChoreDefinitions() override { ChoreDefinitionsManager::Instance().Clear(); }
  QString SelectedLanguageCode() const override { return {}; }
  QString AppVersion() const override { return "1.0.0"; }
  QString DeviceId() const override { return "fuzz-device"; }
  QString PushToken() const override { return {}; }
  void FetchPage(const QString& url, PageCallback onComplete) override { Transport::Instance().Get(url, onComplete); }
  void AppLog(const QString&) override {}
};

// A warning is a mistake in our own code, as it is in the tests.
void StopOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
  // Warnings, critical and fatal messages all go on to the abort.
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  std::fprintf(stderr, "\n*** Qt warning: %s\n", qUtf8Printable(message));
  std::abort();
}

// QCoreApplication keeps a reference to argc and uses argv for as long as it lives, so these may
// not be locals.
int g_argc = 1;
char g_name[] = "kelvo-fuzz";
char* g_argv[] = {g_name, nullptr};

}  // namespace

// The order of the members matters: each is made after those it is given, and destroyed before
// them. The platform, for one, has to precede the transport, whose initialiser asks for
// HttpClient::Instance().
struct World::Members {
  QCoreApplication application{g_argc, g_argv};
  QTemporaryDir dataDir;
  FuzzPlatform platform{dataDir.path()};
  Delegate delegate;
  NoScreens screens;
  LocalDataKeeper settings;
  Transport transport{HttpClient::Instance(), delegate};
  AllowanceServer server{transport, delegate};
  AuthManager auth{server, delegate};
  TQWebSocket webSocket{WebSocketClient::Instance(), delegate};
  ProfileManager profiles{server};
  AllowancesManager allowances{server, profiles};
  ChoreDefinitionsManager choreDefinitions{server};
  NotificationManager notifications{server, auth};
  StartUpFlow flow{screens};
  ApplicationController controller{"kelvo.test", webSocket};
  // Stays the profile that Reset made, even if SetCurrentUser later puts another in its place.
  UserProfilePtr family;
};

World& World::Get() {
  static World world;
  return world;
}

World::World() {
  // Installed first, so that warnings while the members are built count as well.
  qInstallMessageHandler(StopOnWarning);
  m_members = std::make_unique<Members>();
  m_members->controller.Start(m_members->flow);
  m_members->webSocket.SetURL("wss://kelvo.test/ws/update/");
  m_members->webSocket.Connect();
  // Has to follow Connect: until a connection is opened, `latest` holds no callbacks.
  static_cast<HeldSockets&>(*m_members->platform.webSockets).latest.onOpened();
  Reset();
}

void World::Reset() {
  // Comes before the clearing, or a callback left from the last input could fill the managers
  // again.
  Settle();
  m_members->allowances.Clear();
  m_members->choreDefinitions.Clear();
  m_members->notifications.Clear();
  // These two live in the settings, so values left by one input would otherwise change how the
  // next one runs.
  m_members->settings.SetLastNotificationReceived(-1);
  m_members->settings.SetLastNotificationSeen(-1);
  // A new object, so that nothing an earlier answer changed in the old profile carries over.
  auto family = std::make_shared<UserProfile>();
  family->userpk = 5;
  family->updatecount = 10;
  family->currency = "USD";
  family->timezone = "America/New_York";
  family->timezone_offset = -5 * 3600;
  // Summer time starts on 9 March 2025 at 07:00 UTC and ends on 2 November at 06:00 UTC.
  // `utcoffset` already includes `dstoffset`: -5 hours plus 1 gives -4, which applies on the fixed
  // clock's day.
  family->timezone_transitions = {{.timestamp = 1741503600, .utcoffset = -4 * 3600, .dstoffset = 3600, .tzname = "EDT"},
                                  {.timestamp = 1762063200, .utcoffset = -5 * 3600, .dstoffset = 0, .tzname = "EST"}};
  m_members->family = family;
  m_members->profiles.SetCurrentUser(family);
}

// The cast relies on FuzzPlatform having put a PendingHttp there; the casts below rest on its
// constructor in the same way.
void World::Answer(const QByteArray& body) { static_cast<PendingHttp&>(*m_members->platform.http).AnswerAll(body); }

void World::Receive(const QString& message) {
  static_cast<HeldSockets&>(*m_members->platform.webSockets).latest.onText(message);
}

void World::UseLocale(const QString& name) {
  static_cast<SwitchableAndroid&>(*m_members->platform.android).SetLocale(name);
  // "de_CH" gives "DE". Reset undoes neither setting, so a culture stays until the next call.
  Locale::FORCE_LANGUAGE = name.left(2).toUpper();
}

const UserProfilePtr& World::Family() const { return m_members->family; }

void World::Settle() { static_cast<PendingHttp&>(*m_members->platform.http).FailAll(); }

QString Input::TakeLine() {
  size_t length = 0;
  while (length < m_size && m_data[length] != '\n') ++length;
  QString line = QString::fromUtf8(reinterpret_cast<const char*>(m_data), static_cast<qsizetype>(length));
  // Skips the new line too, but not past the end: "ab\ncd" takes 3 bytes and then 2, not 3. On
  // empty input it takes none.
  const size_t taken = std::min(length + 1, m_size);
  m_data += taken;
  m_size -= taken;
  return line;
}

void Require(bool holds, const char* what, const QString& detail) {
  if (holds) return;
  std::fprintf(stderr, "\n*** %s: %s\n", what, qUtf8Printable(detail));
  // Unlike assert, this also stops builds that define NDEBUG.
  std::abort();
}

}  // namespace kelvo::fuzz
