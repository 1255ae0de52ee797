/*
 * Turns the calls of the ScreenDelegate interface into calls on one ScreenManager, which is held
 * by reference and therefore has to outlive the ScreenFlow. A request that names a FlowScreen goes
 * through TypeOf to become a PanelScreens value, and the method adds the show type and flags that
 * its caller does not choose. RegisterScreens gives the manager the template names behind those
 * values, so it has to run before a screen is asked for. ScreenFlow remembers nothing between
 * calls, and it hands callbacks on without running them.
 */
#include "app/screen_flow.h"

#include "screens/framework/screen_manager.h"

namespace kelvo {
namespace {

// The cast carries over the number and not the name, so each FlowScreen enumerator must have the
// same value as the PanelScreens enumerator of the screen it means. If one enum is renumbered
// without the other, this still compiles and a different screen opens.
PanelScreens TypeOf(FlowScreen screen) { return static_cast<PanelScreens>(screen); }

}  // namespace

void ScreenFlow::ShowLoadingScreen() { m_screens.ShowLoadingScreen(); }

void ScreenFlow::HideLoadingScreen() { m_screens.HideLoadingScreen(); }

// Fields other than these three keep the defaults of AlertScreenSettings. The settings are shared,
// so they can outlive this call together with the action moved into them. Whatever onAccept
// captures must therefore still be valid when the user accepts, which may be much later.
void ScreenFlow::ShowAlert(const QString& title, const QString& text, Callback<> onAccept) {
  auto alert = std::make_shared<AlertScreenSettings>();
  alert->Title = title;
  alert->Text = text;
  alert->AcceptAction = std::move(onAccept);
  m_screens.ShowAlert(alert);
}

void ScreenFlow::ShowNotificationScreen(const QString& text) { m_screens.ShowNotificationScreen(text); }

// The show type is fixed to Right here, in contrast to Below in ShowScreenAloneOnFullScreen.
void ScreenFlow::ShowScreenFullScreen(FlowScreen screen) {
  m_screens.ShowScreenFullScreen(TypeOf(screen), ShowType::Right, true);
}

// The nullptr fills the parameter ahead of the callback, so onPushed has to stay the fifth
// argument.
void ScreenFlow::ShowScreenAloneOnFullScreen(FlowScreen screen, Callback<> onPushed) {
  m_screens.ShowScreenAloneOnFullScreen(TypeOf(screen), ShowType::Below, true, nullptr, std::move(onPushed));
}

void ScreenFlow::ShowTabScreen(FlowScreen screen) { m_screens.ShowTabScreen(TypeOf(screen)); }

void ScreenFlow::ShowStartupScreen() { m_screens.ShowStartupScreen(); }

// The manager receives onDone and decides when to run it, so work that needs the screens gone
// belongs in the callback and not after this call.
void ScreenFlow::PopAllFullScreenScreens(Callback<> onDone) {
  m_screens.PopAllFullScreenScreens(true, std::move(onDone));
}

void ScreenFlow::PopAllContentScreens() { m_screens.PopAllContentScreens(false); }

void ScreenFlow::PopAllMainScreens() { m_screens.PopAllMainScreens(false); }

void ScreenFlow::UpdateTopScreens() { m_screens.UpdateTopScreens(); }

void ScreenFlow::HandleReauthAfterApplicationUnpaused() { m_screens.HandleReauthAfterApplicationUnpaused(); }

// A new screen needs a row here. Names are written out because they do not follow from the
// enumerator: DefinitionsChore goes with "Chores/ChoreDefinitionScreen", and AccountTransfer with
// "Children/AllowanceAccountsTransferScreen". Each type has one row. The table ends with the
// function, but its names are string literals, which last as long as the program, so a pointer to
// one stays valid afterwards.
void RegisterScreens(ScreenManager& screens) {
  // clang-format off
  const std::pair<PanelScreens, const char*> templates[] = {
      {PanelScreens::Alert, "Framework/AlertScreen"},
      {PanelScreens::Loading, "Framework/LoadingScreen"},
      {PanelScreens::Login, "Framework/LoginScreen"},
      {PanelScreens::PasscodeEntry, "Framework/PasscodeScreen"},
      {PanelScreens::SetupPasscode, "Framework/ParentalPasscodeScreen"},
      {PanelScreens::PasswordVerify, "Framework/PasswordVerifyScreen"},
      {PanelScreens::Help, "Framework/HelpScreen"},
      {PanelScreens::Reconnect, "Framework/ReconnectScreen"},
      {PanelScreens::TextEntry, "Framework/TextEntryScreen"},
      {PanelScreens::SetupPeriod, "Settings/PeriodSetupScreen"},
      {PanelScreens::SetupNotifications, "Settings/NotificationsSetupScreen"},
      {PanelScreens::Settings, "Settings/SettingsScreen"},
      {PanelScreens::AccountSettings, "Settings/AccountSettingsScreen"},
      {PanelScreens::CurrencyPicker, "Settings/CurrencyPickerScreen"},
      {PanelScreens::TimeZonePicker, "Settings/TimeZonePickerScreen"},
      {PanelScreens::ChangePassword, "Settings/ChangePasswordScreen"},
      {PanelScreens::DeviceSettins, "Settings/DeviceSettingsScreen"},
      {PanelScreens::LanguagePicker, "Settings/LanguagePickerScreen"},
      {PanelScreens::Visibility, "Settings/VisibilityScreen"},
      {PanelScreens::AdminControls, "Settings/AdminControlsScreen"},
      {PanelScreens::Reminders, "Settings/RemindersScreen"},
      {PanelScreens::Notifications, "Settings/NotificationsScreen"},
      {PanelScreens::Notification, "Settings/NotificationScreen"},
      {PanelScreens::NewVersion, "Settings/NewVersionScreen"},
      {PanelScreens::TipOfTheDay, "Settings/TipOfTheDayScreen"},
      {PanelScreens::ReviewTheApp, "Settings/ReviewTheAppScreen"},
      {PanelScreens::FeedbackQuestion, "Settings/FeedbackQuestionScreen"},
      {PanelScreens::FeedbackRateOrShare, "Settings/FeedbackRateOrShareScreen"},
      {PanelScreens::FeedbackSendMessage, "Settings/FeedbackSendMessageScreen"},
      {PanelScreens::SendChoreReminder, "Settings/SendChoreReminderScreen"},
      {PanelScreens::ShareIt, "Settings/ShareItScreen"},
      {PanelScreens::ScreenShot, "Settings/ScreenShotScreen"},
      {PanelScreens::More, "Settings/MoreScreen"},
      {PanelScreens::SetupApproval, "Settings/ApprovalSetupScreen"},
      {PanelScreens::SetupApproveChores, "Settings/ApproveChoresSetupScreen"},
      {PanelScreens::Avatars, "Robot/AvatarsScreen"},
      {PanelScreens::Image, "Robot/ImageScreen"},
      {PanelScreens::ImageEditor, "Robot/ImageEditorScreen"},
      {PanelScreens::PhotoSelect, "Robot/PhotoSelectScreen"},
      {PanelScreens::ImageSearch, "Robot/ImageSearchScreen"},
      {PanelScreens::Allowances, "Children/AllowancesScreen"},
      {PanelScreens::Allowance, "Children/AllowanceScreen"},
      {PanelScreens::Chores, "Chores/ChoresScreen"},
      {PanelScreens::DefinitionsChore, "Chores/ChoreDefinitionScreen"},
      {PanelScreens::ChoreEditPopupMenu, "Chores/ChoreEditPopupMenuScreen"},
      {PanelScreens::ChoreChart, "Chores/ChoreChartScreen"},
      {PanelScreens::AllowanceAccountsGoals, "Children/AllowanceAccountsGoalsScreen"},
      {PanelScreens::AdditionalAccountUpdate, "Children/AdditionalAccountUpdateScreen"},
      {PanelScreens::AdditionalAccountEditPopupMenu, "Children/AdditionalAccountEditPopupMenuScreen"},
      {PanelScreens::SpendReward, "Children/SpendRewardScreen"},
      {PanelScreens::Punish, "Children/PunishScreen"},
      {PanelScreens::AccountTransfer, "Children/AllowanceAccountsTransferScreen"},
      {PanelScreens::Approve, "Ledger/ApproveScreen"},
      {PanelScreens::ApprovePartialAllowance, "Ledger/ApprovePartialAllowanceScreen"},
      {PanelScreens::Ledger, "Ledger/LedgerScreen"},
      {PanelScreens::Graph, "Ledger/GraphScreen"},
      {PanelScreens::LedgerPopupMenu, "Ledger/LedgerPopupMenuScreen"},
      {PanelScreens::AllowanceEventEdit, "Ledger/LedgerAllowanceEventEditorScreen"},
      {PanelScreens::AllowanceUpdate, "Children/AllowanceUpdateScreen"},
      {PanelScreens::ChildOrder, "Children/ChildOrderScreen"},
      {PanelScreens::ChoreItemCheck, "Chores/ChoreItemCheckScreen"},
      {PanelScreens::MultiChoreEdit, "ChoreEditor/MultiChoreEditScreen"},
      {PanelScreens::MultiChoreAssign, "ChoreEditor/MultiChoreAssignScreen"},
      {PanelScreens::MultiChoreRewardEdit, "ChoreEditor/MultiChoreRewardEditScreen"},
      {PanelScreens::MultiChoreSelectAssignees, "ChoreEditor/MultiChoreSelectAssigneesScreen"},
      {PanelScreens::AssignChore, "ChoreEditor/AssignChoreScreen"},
  };
  // clang-format on
  for (const auto& [type, name] : templates) screens.RegisterTemplate(type, name);
}

}  // namespace kelvo
