/*
 * Runs the step in which a parent makes the passcode: the button opens the keypad screen over this
 * one, the code that comes back goes to the profile manager, and a saved code moves the start-up
 * flow on. Control passes through callbacks, and this screen keeps no code of its own.
 */
#include "screens/framework/parental_passcode_screen.h"

#include "core/profile_manager.h"
#include "core/start_up_flow.h"
#include "platform/text_table.h"
#include "screens/framework/screen_manager.h"

namespace kelvo {

ParentalPasscodeScreen::ParentalPasscodeScreen(QQuickItem* parent) : BaseScreen(parent) {}

void ParentalPasscodeScreen::OnStart() {
  connect(CreatePasscode, &Button::Clicked, this, &ParentalPasscodeScreen::OnCreatePasscodeClick);
}

void ParentalPasscodeScreen::SetLocalization() {
  Caption->SetText(Tr("CREATE_PASSCODE_SCREEN_TITLE"));
  Info->SetText(Tr("CREATE_PASSCODE_SCREEN_INFO"));
  CreatePasscode->SetText(Tr("CREATE_PASSCODE_SCREEN_CREATE_PASSCODE"));
}

void ParentalPasscodeScreen::OnCreatePasscodeClick() {
  // No failure action is set, so a cancelled or mismatched code just closes the keypad and leaves
  // the button to be pressed again.
  auto settings = std::make_shared<PasscodeScreenSettings>();
  settings->Type = PasscodeScreenSettings::PasscodeType::Create;
  settings->SuccessAction = {this, [this](const QString& code) { OnSuccessCreatePasscode(code); }};
  Screens().ShowScreenFullScreen(PanelScreens::PasscodeEntry, ShowType::Over, false, settings);
}

void ParentalPasscodeScreen::OnSuccessCreatePasscode(const QString& code) {
  // Both answers take the loading screen down first, before the flow moves on or the alert opens;
  // a path that skipped this would leave it up.
  Screens().ShowLoadingScreen();
  Profiles().UpdatePin(code,
                       {this,
                        [] {
                          ScreenManager::Instance().HideLoadingScreen();
                          StartUpFlow::Instance().MoveOnFlow(StartUpFlow::MoveOnFlowType::Normal);
                        }},
                       {this, [](const ErrorResponsePtr& error) {
                          ScreenManager::Instance().HideLoadingScreen();
                          auto alert = std::make_shared<AlertScreenSettings>();
                          alert->Title = Tr("PASSCODE_SCREEN_CREATE_FAILED");
                          alert->Text = error ? error->GetErrorMessage() : QString();
                          alert->AcceptAction = [error] {
                            if (error) error->FinishedHandlingError();
                          };
                          ScreenManager::Instance().ShowAlert(alert);
                        }});
}

}  // namespace kelvo
