#include "screens/settings/approval_setup_screens.h"

#include "core/profile_manager.h"
#include "model/user_profile.h"
#include "platform/text_table.h"
#include "screens/framework/screen_manager.h"
#include "screens/settings/settings_common.h"

namespace kelvo {

void ApprovalQuestionScreen::Init() {
  _navBar = NavigationBarType::Disable;
  _showLock = false;
  _showHelp = false;
}

void ApprovalQuestionScreen::OnSaveClick() { SettingsCommon::SaveSetUpStep(this, Answer()); }

void ApprovalSetupScreen::SetLocalization() {
  Caption->SetText(Tr("APPROVAL_SETUP_SCREEN_TITLE"));
  SetToggleTitle(Manual, Tr("APPROVAL_SETUP_SCREEN_MANUAL"));
  SetToggleTitle(Always, Tr("APPROVAL_SETUP_SCREEN_ALWAYS"));
  SetToggleTitle(OnlyAllDone, Tr("APPROVAL_SETUP_SCREEN_ALL_DONE"));
  SetToggleTitle(Percentage, Tr("APPROVAL_SETUP_SCREEN_PERCENTAGE"));
  InfoSecond->SetText(Tr("APPROVAL_SETUP_SCREEN_INFO_SECOND"));
  SetButtonTitle(Save, Tr("APPROVAL_SETUP_SCREEN_SAVE"));
}

void ApprovalSetupScreen::OnStart() {
  connect(Save, &Button::Clicked, this, &ApprovalSetupScreen::OnSaveClick);
  for (Toggle* toggle : {Manual, Always, OnlyAllDone, Percentage}) {
    connect(toggle, &Toggle::onValueChanged, this, &ApprovalSetupScreen::UpdateControls);
  }
  UpdateControls();
}

UserDetails ApprovalSetupScreen::Answer() const {
  using Type = AllowanceAutoApproveType;
  UserDetails details;
  details.SetAutoApprove(Always->IsOn()        ? Type::ALWAYS
                         : OnlyAllDone->IsOn() ? Type::AUTOMATIC_ALL_REQUIRED
                         : Percentage->IsOn()  ? Type::AUTOMATIC_PERCENTAGE
                                               : Type::MANUAL);
  return details;
}

void ApprovalSetupScreen::UpdateControls() {
  InfoFirst->SetText(Tr(Always->IsOn()        ? "APPROVAL_SETUP_SCREEN_INFO_FIRST_ALWAYS"
                        : OnlyAllDone->IsOn() ? "APPROVAL_SETUP_SCREEN_INFO_FIRST_ALL_DONE"
                        : Percentage->IsOn()  ? "APPROVAL_SETUP_SCREEN_INFO_FIRST_PERCENTAGE"
                                              : "APPROVAL_SETUP_SCREEN_INFO_FIRST_MANUAL"));
}

void ApproveChoresSetupScreen::SetLocalization() {
  Caption->SetText(Tr("APPROVE_CHORES_SETUP_SCREEN_TITLE"));
  SetToggleTitle(Auto, Tr("APPROVE_CHORES_SETUP_SCREEN_AUTOMATICALLY"));
  SetToggleTitle(Manual, Tr("APPROVE_CHORES_SETUP_SCREEN_MANUAL"));
  // The general words come with a new language; the screen showing again, say once an alert has gone, keeps the
  // words for the choice that is made.
  if (std::exchange(m_language, TextTable::Instance().Language()) != m_language) {
    InfoFirst->SetText(Tr("APPROVE_CHORES_SETUP_SCREEN_INFO_FIRST"));
  }
  InfoSecond->SetText(Tr("APPROVE_CHORES_SETUP_SCREEN_INFO_SECOND"));
  SetButtonTitle(Save, Tr("APPROVE_CHORES_SETUP_SCREEN_SAVE"));
}

void ApproveChoresSetupScreen::OnStart() {
  connect(Save, &Button::Clicked, this, &ApproveChoresSetupScreen::OnSaveClick);
  connect(Auto, &Toggle::onValueChanged, this, &ApproveChoresSetupScreen::UpdateControls);
  UpdateControls();
}

UserDetails ApproveChoresSetupScreen::Answer() const {
  UserDetails details;
  details.SetAutoApproveChores(Auto->IsOn());
  return details;
}

void ApproveChoresSetupScreen::UpdateControls() {
  InfoFirst->SetText(Tr(Auto->IsOn() ? "APPROVE_CHORES_SETUP_SCREEN_INFO_FIRST_AUTO"
                                     : "APPROVE_CHORES_SETUP_SCREEN_INFO_FIRST_MANUAL"));
}

}  // namespace kelvo
