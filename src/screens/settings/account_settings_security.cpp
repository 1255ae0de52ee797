#include "controls/fields/tq_rich_input_field.h"
#include "core/allowances_manager.h"
#include "core/local_data_keeper.h"
#include "core/profile_manager.h"
#include "core/start_up_flow.h"
#include "platform/text_table.h"
#include "screens/framework/screen_manager.h"
#include "screens/settings/account_settings_screen.h"
#include "screens/settings/settings_common.h"
#include "service/auth_manager.h"

// The security section's acts on the account itself: a new parental passcode, and deleting the family's account with
// the code that the service mails to its address.
namespace kelvo {

void AccountSettingsScreen::OnPasscodeClicked() {
  Guarded([this] {
    auto settings = std::make_shared<PasscodeScreenSettings>();
    settings->Type = PasscodeScreenSettings::PasscodeType::Create;
    settings->SuccessAction = {this, [this](const QString& passcode) {
                                 Screens().ShowLoadingScreen();
                                 Profiles().UpdatePin(passcode,
                                                      {this,
                                                       [] {
                                                         Screens().HideLoadingScreen();
                                                         auto alert = std::make_shared<AlertScreenSettings>();
                                                         alert->Text = Tr("CHANGE_PASSWORD_SCREEN_PASSCODE_SET");
                                                         Screens().ShowAlert(alert);
                                                       }},
                                                      {this, [](const ErrorResponsePtr& error) {
                                                         Screens().HideLoadingScreen();
                                                         SettingsCommon::ShowFailure(
                                                             Tr("PASSCODE_SCREEN_CREATE_FAILED"), error);
                                                       }});
                               }};
    Screens().ShowScreenFullScreen(PanelScreens::PasscodeEntry, ShowType::Over, false, settings);
  });
}

void AccountSettingsScreen::OnDeleteAccountClicked() {
  Guarded([this] {
    Screens().ShowLoadingScreen();
    Profiles().GetCodeToDeleteAccount(
        {this,
         [this] {
           Screens().HideLoadingScreen();
           auto entry = std::make_shared<TextEntryScreenSettings>();
           entry->Title = Tr("ACCOUNT_SETTINGS_SCREEN_DELETE_ACCOUNT_TITLE");
           entry->Message =
               Tr("ACCOUNT_SETTINGS_SCREEN_DELETE_ACCOUNT_MESSAGE", m_UserProfile ? m_UserProfile->email : QString());
           entry->InputFieldMark = Tr("ACCOUNT_SETTINGS_SCREEN_DELETE_ACCOUNT_TIP_TEXT");
           entry->CharacterLimit = 6;
           entry->ContentType = static_cast<int>(TQ_RichInputField::ContentType::IntegerNumber);
           entry->ResultAction = {this, [this](bool confirmed, const QString& code) {
                                    if (confirmed) DeleteWithCode(code);
                                  }};
           Screens().ShowScreenFullScreen(PanelScreens::TextEntry, ShowType::Over, false, entry);
         }},
        {this, [](const ErrorResponsePtr& error) {
           Screens().HideLoadingScreen();
           SettingsCommon::ShowFailure(Tr("ACCOUNT_SETTINGS_SCREEN_DELETE_ACCOUNT_EMAIL_ERROR"), error);
         }});
  });
}

void AccountSettingsScreen::DeleteWithCode(const QString& code) {
  Screens().ShowLoadingScreen();
  Profiles().DeleteAccountWithCode(code,
                                   {this,
                                    [] {
                                      Screens().HideLoadingScreen();
                                      // The family's keys and the sign-in go before the last word, so that leaving now
                                      // also ends at the sign-in.
                                      LocalDataKeeper::Instance().ResetForLogout(Allowances().AllowancePKs());
                                      AuthManagerOf().ClearCredentials();
                                      auto alert = std::make_shared<AlertScreenSettings>();
                                      alert->Text = Tr("ACCOUNT_SETTINGS_SCREEN_DELETE_ACCOUNT_DELETED");
                                      alert->AcceptAction = [] { StartUpFlow::Instance().MoveOnFlow(); };
                                      ScreenManager::Instance().ShowAlert(alert);
                                    }},
                                   {this, [](const ErrorResponsePtr& error) {
                                      Screens().HideLoadingScreen();
                                      SettingsCommon::ShowFailure(
                                          Tr("ACCOUNT_SETTINGS_SCREEN_DELETE_ACCOUNT_DELETED_ERROR_TITLE"), error);
                                    }});
}

}  // namespace kelvo
