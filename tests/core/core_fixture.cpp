/*
 * Puts the app's core between a scripted server and recording screens, and turns what it does into
 * short words that tests compare as text. The constructor points the service at the server and
 * connects the managers' signals to one list, which the callbacks from Done and Failed write to as
 * well. Answers must be scripted before the call that asks for them; Settle then lets them arrive.
 */
#include "core/core_fixture.h"

#include <QCoreApplication>

#include "service/allowance_server.h"

namespace kelvo {
namespace {

// A screen that is missing from the table makes at() throw.
QString NameOf(FlowScreen screen) {
  static const std::map<FlowScreen, QString> kNames{
      {FlowScreen::Allowances, "Allowances"},
      {FlowScreen::Login, "Login"},
      {FlowScreen::SetupPasscode, "SetupPasscode"},
      {FlowScreen::SetupPeriod, "SetupPeriod"},
      {FlowScreen::SetupNotifications, "SetupNotifications"},
      {FlowScreen::Reconnect, "Reconnect"},
  };
  return kNames.at(screen);
}

// Fields are replaced whole and not merged, so passing "allowances" to Family swaps the complete
// list of children.
Json With(Json record, const Json& changes) {
  record.update(changes);
  return record;
}

}  // namespace

// The callback is kept and not called, so a test decides whether and when the alert is accepted.
void RecordedScreens::ShowAlert(const QString&, const QString& text, Callback<> onAccept) {
  calls << "alert";
  alertText = text;
  acceptAlert = std::move(onAccept);
}

void RecordedScreens::ShowScreenFullScreen(FlowScreen screen) { calls << NameOf(screen); }

// The call is noted before the callback runs, so whatever the callback asks of the screens is
// listed after it.
void RecordedScreens::ShowScreenAloneOnFullScreen(FlowScreen screen, Callback<> onPushed) {
  calls << "only " + NameOf(screen);
  onPushed();
}

void RecordedScreens::ShowTabScreen(FlowScreen screen) { calls << "tab " + NameOf(screen); }

void RecordedScreens::PopAllFullScreenScreens(Callback<> onDone) {
  calls << "pop full";
  onDone();
}

CoreTest::CoreTest() {
  AllowanceServer::Instance().SetServerAddress(server.Url());

  // The server serves as the context object, so these connections end when it is destroyed.
  const auto note = [this](auto& manager, auto signal, const QString& name) {
    QObject::connect(&manager, signal, &server, [this, name] { events << name; });
  };
  note(Profiles(), &ProfileManager::LockStateChanged, "lock");
  note(Profiles(), &ProfileManager::RefreshedProfile, "profile");
  note(Children(), &AllowancesManager::AllowancesRefreshed, "refreshed");

  const auto noteChild = [this](auto signal, const QString& name) {
    QObject::connect(&Children(), signal, &server, [this, name](int pk) { events << name.arg(pk); });
  };
  noteChild(&AllowancesManager::AllowanceCreated, "created %1");
  noteChild(&AllowancesManager::AllowanceUpdated, "updated %1");
  noteChild(&AllowancesManager::AllowanceRemoved, "removed %1");
  noteChild(&AllowancesManager::EventsUpdated, "events %1");
  noteChild(&AllowancesManager::AssignmentsRefreshed, "assignments %1");
  noteChild(&AllowancesManager::OnSelectedAllowanceChanged, "selected %1");
}

// Runs before the members are destroyed, so the services stop while the screens, which would go
// first, still exist.
CoreTest::~CoreTest() { services.Stop(); }

Json CoreTest::Child(int pk, const Json& changes) {
  return With({{"allowancepk", pk}, {"name", "Child"}, {"total", "1.00"}, {"updated", 100}}, changes);
}

Json CoreTest::Family(const Json& changes) {
  return With({{"userpk", 5},
               {"adminpin", "1234"},
               {"allowanceperiod", 1},
               {"timezone", "UTC"},
               {"updatecount", 10},
               {"allowances", {Child(1), Child(2)}}},
              changes);
}

// Status 0 marks success; Refuse sends another status without token or data.
QByteArray CoreTest::Success(const Json& data) {
  return QByteArray::fromStdString(Json{{"status", 0}, {"authtoken", "secret-token"}, {"data", data}}.dump());
}

void CoreTest::Refuse(const QString& path, int status) {
  server.Script(path, QByteArray::fromStdString(Json{{"status", status}}.dump()));
}

void CoreTest::Settle() {
  // An answer can set off a token fetch, and that another request.
  for (int round = 0; round < 2; ++round) {
    QCoreApplication::processEvents();
    ASSERT_TRUE(device.WaitForAnswers());
  }
}

void CoreTest::Start() {
  services.Start(screens);
  Settle();
}

// The credentials and the answer have to be there before Start, which signs in with them. Clearing
// the three lists last means that a test sees just its own calls, requests and events.
void CoreTest::SignIn(const Json& family) {
  Settings().SetLogin("pat@example.com");
  Settings().SetPassword("secret-password");
  Answer("/login", family);
  Start();
  screens.calls.clear();
  server.requests.clear();
  events.clear();
}

// Unlike SignIn, this leaves the signals of the refresh in the list for the next Events().
void CoreTest::Refresh(const Json& family) {
  Answer("/login", family);
  Auth().ReAuth({}, Failed());
  Settle();
}

Callback<> CoreTest::Done() {
  return [this] { events << "done"; };
}

// A null error means that the failure did not come with a response, which is noted as "failed
// locally".
FailureCallback CoreTest::Failed() {
  return [this](const ErrorResponsePtr& error) { events << (error ? "failed" : "failed locally"); };
}

QString CoreTest::Events() {
  Settle();
  return std::exchange(events, {}).join(", ");
}

}  // namespace kelvo
