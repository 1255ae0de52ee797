/*
 * Explains the notifications, and on Continue records that the device was asked, registers with
 * NotificationManager and moves the start-up on.
 */
#include "screens/settings/notifications_setup_screen.h"

#include "core/local_data_keeper.h"
#include "core/notification_manager.h"
#include "core/start_up_flow.h"
#include "platform/text_table.h"

namespace kelvo {

NotificationsSetupScreen::NotificationsSetupScreen(QQuickItem* parent) : BaseScreen(parent) {}

void NotificationsSetupScreen::SetLocalization() {
  Caption->SetText(Tr("NOTIFICATIONS_SETUP_SCREEN_TITLE"));
  InfoFirst->SetText(Tr("NOTIFICATIONS_SETUP_SCREEN_INFO_FIRST"));
  InfoSecond->SetText(Tr("NOTIFICATIONS_SETUP_SCREEN_INFO_THIRD"));
  SetButtonTitle(Continue, Tr("COMMON_CONTINUE"));
}

void NotificationsSetupScreen::OnStart() {
  connect(Continue, &Button::Clicked, this, &NotificationsSetupScreen::OnContinueClick);
}

void NotificationsSetupScreen::OnContinueClick() {
  // Stored before registering and without looking at how that turns out, so a refused permission
  // doesn't bring the question back.
  LocalDataKeeper::Instance().SetNotificationsAskedAbout(true);
  NotificationManager::Instance().Register();
  Flow().MoveOnFlow();
}

}  // namespace kelvo
