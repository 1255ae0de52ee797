/*
 * Wires the buttons of the settings tab to the screens they open and carries out signing out.
 * OnStart makes the connections, and SetLocalization fills in the texts together with the current
 * user's email and the app version. Signing out runs only from the confirmation's action, which
 * clears local data and credentials before the start-up flow takes over.
 */
#include "screens/settings/settings_screen.h"

#include "core/allowances_manager.h"
#include "core/application_controller.h"
#include "core/local_data_keeper.h"
#include "core/profile_manager.h"
#include "core/start_up_flow.h"
#include "platform/text_table.h"
#include "screens/framework/screen_manager.h"
#include "service/auth_manager.h"

namespace kelvo {

SettingsScreen::SettingsScreen(QQuickItem* parent) : BaseScreen(parent) {}

void SettingsScreen::Init() {
  _navBar = NavigationBarType::None;
  _showLock = true;
  _showHelp = false;
}

void SettingsScreen::OnStart() {
  // Passing `this` as context ends the connection with the screen, even though the lambda captures
  // nothing.
  connect(AccountSettings, &Button::Clicked, this,
          [] { Screens().ShowScreenOnMainPanel(PanelScreens::AccountSettings, ShowType::Below, true); });
  connect(DeviceSettings, &Button::Clicked, this,
          [] { Screens().ShowScreenOnMainPanel(PanelScreens::DeviceSettins, ShowType::Below, true); });
  connect(Logout, &Button::Clicked, this, &SettingsScreen::OnLogout);
}

void SettingsScreen::SetLocalization() {
  SetTitleStringId("SETTINGS_SCREEN");
  AccountSettingsTitle->SetText(Tr("SETTINGS_SCREEN_ACCOUNT_SETTINGS_INFO"));
  SetButtonTitle(AccountSettings, Tr("SEETINGS_SCREEN_ACCOUNT_SETTINGS"));
  DeviceSettingsTitle->SetText(Tr("SETTINGS_SCREEN_DEVICE_SETTINGS_INFO"));
  SetButtonTitle(DeviceSettings, Tr("SETTINGS_SCREEN_DEVICE_SETTINGS"));
  // There may be no current user, in which case the line is shown with an empty email. The profile
  // is read here only, so a changed email appears when this method next runs.
  const UserProfilePtr profile = Profiles().CurrentUser();
  LoggedInEmail->SetText(Tr("SETTINGS_SCREEN_LOGGED_IN_EMAIL", profile ? profile->email : QString()));
  SetButtonTitle(Logout, Tr("SETTINGS_SCREEN_LOG_OUT"));
  Version->SetText(Tr("SETTINGS_SCREEN_VERSION", ApplicationController::getAppVersion()));
}

// Only builds and shows the question; nothing is cleared until the user confirms.
void SettingsScreen::OnLogout() {
  auto confirm = std::make_shared<AlertConfirmationScreenSettings>();
  confirm->Title = Tr("SETTINGS_SCREEN_LOG_OUT");
  confirm->Question = Tr("SETTINGS_SCREEN_LOG_OUT_QUESTION");
  // The order matters: the children's keys are gathered and reset first, then the credentials go,
  // and the flow moves on last so that it starts from the signed-out state.
  confirm->ConfirmAction = {this, [] {
                              // Every child's key goes, so that the next family starts with every child shown.
                              LocalDataKeeper::Instance().ResetForLogout(AllowancesManager::Instance().AllowancePKs());
                              AuthManager::Instance().ClearCredentials();
                              StartUpFlow::Instance().MoveOnFlow();
                            }};
  Screens().ShowAlert(confirm);
}

void SettingsScreen::OnCreditsClick() { Screens().ShowScreenOnMainPanel(PanelScreens::More, ShowType::Right, true); }

}  // namespace kelvo
