/*
 * Builds the service client and the managers in one Members block and joins them to the screens
 * through a StartUpFlow. Calls from the lower layers come back up through CoreDelegate, which
 * forwards them to the manager or store concerned. Start makes the flow and ties two signals to it
 * before it sets the controller going; Stop destroys the flow and so cuts those ties, while the
 * members live on until Services itself goes.
 */
#include "app/services.h"

#include "core/allowances_manager.h"
#include "core/application_controller.h"
#include "core/chore_definitions_manager.h"
#include "core/local_data_keeper.h"
#include "core/notification_manager.h"
#include "core/profile_manager.h"
#include "core/start_up_flow.h"
#include "core/tq_biometrics.h"
#include "core/tq_native.h"
#include "core/utility.h"
#include "model/model_delegate.h"
#include "platform/platform.h"
#include "platform/web_socket_client.h"
#include "robot/pictures/resource_load_manager.h"
#include "service/allowance_server.h"
#include "service/auth_manager.h"
#include "service/service_delegate.h"
#include "service/tq_web_socket.h"

namespace kelvo {
namespace {

// Passes on what the records and the service client ask of the core.
class CoreDelegate : public ModelDelegate, public ServiceDelegate {
 public:
  UserProfilePtr CurrentUser() const override { return Profiles().CurrentUser(); }
  void SetCurrentUser(const UserProfilePtr& profile) override { Profiles().SetCurrentUser(profile); }
  std::vector<AllowancePtr> Children() const override { return AllowancesManager::Instance().Allowances(); }
  void PreHandleResponse(const IBaseResponse& response) override { Profiles().PreHandleResponse(response); }
  void PostHandleResponse(const IBaseResponse& response) override { Profiles().PostHandleResponse(response); }

  // The login flag is set here and left alone by ForgetCredentials, so the settings still tell
  // that someone has logged in after the credentials are cleared.
  void StoreCredentials(const QString& login, const QString& password) override {
    Settings().SetLogin(login);
    Settings().SetPassword(password);
    Settings().SetHasEverLoggedIn(true);
  }

  void ForgetCredentials() override {
    Settings().SetLogin({});
    Settings().SetPassword({});
  }

  void ClearAllowances() override { AllowancesManager::Instance().Clear(); }
  void ClearProfile() override { Profiles().Clear(); }
  void ClearNotifications() override { NotificationManager::Instance().Clear(); }
  void ClearChoreDefinitions() override { ChoreDefinitionsManager::Instance().Clear(); }

  QString SelectedLanguageCode() const override { return Settings().SelectedLanguageCode(); }
  QString AppVersion() const override { return ApplicationController::getAppVersion(); }
  QString DeviceId() const override { return Utility::GetDeviceId(); }
  QString PushToken() const override { return NotificationManager::Instance().Token(); }

  void FetchPage(const QString& url, PageCallback onComplete) override { Transport::Instance().Get(url, onComplete); }
  void AppLog(const QString& line) override { TQNative::Log(line); }

 private:
  // The managers are looked up at each call and not held, because the delegate is built before
  // them. A call that arrives while Members is still being built must not need a manager declared
  // further down.
  static ProfileManager& Profiles() { return ProfileManager::Instance(); }
  static LocalDataKeeper& Settings() { return LocalDataKeeper::Instance(); }
};

}  // namespace

// The order of declaration matters: members are built from top to bottom and destroyed in reverse,
// and each takes references to earlier ones. The delegate comes first and so outlives its users.
// Platform, HttpClient and WebSocketClient are read during construction, so they must be in place
// beforehand.
struct Services::Members {
  CoreDelegate delegate;
  LocalDataKeeper settings;
  Transport transport{HttpClient::Instance(), delegate};
  AllowanceServer server{transport, delegate};
  AuthManager auth{server, delegate};
  TQWebSocket webSocket{WebSocketClient::Instance(), delegate};
  ProfileManager profiles{server};
  AllowancesManager allowances{server, profiles};
  ChoreDefinitionsManager choreDefinitions{server};
  NotificationManager notifications{server, auth};
  TQBiometrics biometrics;
  ResourceLoadManager pictures;
  ApplicationController controller{Platform::Instance().options.host, webSocket};
};

Services::Services() : m_members(std::make_unique<Members>()) {}

Services::~Services() = default;

void Services::Start(ScreenDelegate& screens) {
  m_flow = std::make_unique<StartUpFlow>(screens);
  // The flow is the context object, so Qt drops this connection when the flow is destroyed. The
  // lambda holds the screens by reference and relies on that. Connecting before the controller
  // starts means no signal raised during the start is missed.
  QObject::connect(&m_members->auth, &AuthManager::UpdateTopScreens, m_flow.get(),
                   [&screens] { screens.UpdateTopScreens(); });
  QObject::connect(&m_members->notifications, &NotificationManager::NewNotificationArrived, m_flow.get(),
                   [&screens](const QString& text) { screens.ShowNotificationScreen(text); });
  m_members->biometrics.Start();
  m_members->controller.Start(*m_flow);
}

// Every connection that leads to the screens ends with the flow.
void Services::Stop() { m_flow.reset(); }

}  // namespace kelvo
