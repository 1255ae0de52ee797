#include "screens/settings/change_password_screen.h"

#include "core/local_data_keeper.h"
#include "platform/text_table.h"
#include "screens/framework/screen_manager.h"
#include "screens/settings/settings_common.h"
#include "service/auth_manager.h"

namespace kelvo {

ChangePasswordScreen::ChangePasswordScreen(QQuickItem* parent) : BaseScreen(parent) {}

void ChangePasswordScreen::Init() {
  _navBar = NavigationBarType::Back;
  _showLock = false;
  _showHelp = false;
}

void ChangePasswordScreen::OnStart() {
  PasswordHidden->Set(true, false);
  PasswordHiddenOffImage->setVisible(false);
  Password->SetUseAsteriskChar(true);
  PasswordConfirm->SetUseAsteriskChar(true);
  connect(Save, &Button::Clicked, this, &ChangePasswordScreen::OnSave);
}

void ChangePasswordScreen::SetLocalization() {
  SetTitleStringId("CHANGE_PASSWORD_SCREEN");
  SetInputFieldMark(Password, Tr("CHANGE_PASSWORD_SCREEN_ENTER_PASSWORD"));
  SetInputFieldMark(PasswordConfirm, Tr("CHANGE_PASSWORD_SCREEN_CONFIRM_PASSWORD"));
  SetButtonTitle(Save, Tr("ALLOWANCE_UPDATE_SCREEN_SAVE"));
}

void ChangePasswordScreen::CreateView() {
  m_built = true;
  Password->SetText({});
  PasswordConfirm->SetText({});
}

void ChangePasswordScreen::OnTogglePasswordVisibility(bool hidden) {
  Password->SetUseAsteriskChar(hidden);
  PasswordConfirm->SetUseAsteriskChar(hidden);
  PasswordHiddenOffImage->setVisible(!hidden);
}

void ChangePasswordScreen::Refuse(const QString& text) {
  Password->SetText({});
  PasswordConfirm->SetText({});
  auto alert = std::make_shared<AlertScreenSettings>();
  alert->Title = Tr("ACCOUNT_SETTINGS_SCREEN_PASSWORD");
  alert->Text = text;
  Screens().ShowAlert(alert);
}

void ChangePasswordScreen::OnSave() {
  const QString password = Password->Text();
  if (password.size() < kMinimumLength) return Refuse(Tr("CHANGE_PASSWORD_SCREEN_LONG_ALERT"));
  if (password != PasswordConfirm->Text()) return Refuse(Tr("CHANGE_PASSWORD_SCREEN_MATCH_ALERT"));
  Screens().DoWithPermission({this, [this, password] {
                                Screens().ShowLoadingScreen();
                                AuthManagerOf().ChangePassword(
                                    password,
                                    {this,
                                     [this, password] {
                                       Screens().HideLoadingScreen();
                                       // The next start signs in with the new one.
                                       LocalDataKeeper::Instance().SetPassword(password);
                                       BackAction();
                                     }},
                                    {this, [](const ErrorResponsePtr& error) {
                                       Screens().HideLoadingScreen();
                                       SettingsCommon::ShowFailure(Tr("ACCOUNT_SETTINGS_SCREEN_CHANGE_PASSWORD_FAILED"),
                                                                   error);
                                     }});
                              }});
}

}  // namespace kelvo
