#include "screens/framework/reconnect_screen.h"

#include "core/start_up_flow.h"
#include "platform/text_table.h"

namespace kelvo {

ReconnectScreen::ReconnectScreen(QQuickItem* parent) : BaseScreen(parent) {}

void ReconnectScreen::Init() {
  _showHelp = false;
  _showLock = false;
  connect(Reconnect, &Button::Clicked, this, &ReconnectScreen::OnLoginClick);
}

// Both labels take markup; the texts are our own and carry no values.
void ReconnectScreen::SetLocalization() {
  AppTitleText->SetText(Tr("APP_NAME"));
  MesssagText->SetText(Tr("RECONNECT_SCREEN_MESSAGE"));
  Reconnect->SetText(Tr("RECONNECT_SCREEN_RECONNECT"));
}

void ReconnectScreen::DoReconnect() { Flow().MoveOnFlow(StartUpFlow::MoveOnFlowType::ReauthThenFinishNormalStartup); }

}  // namespace kelvo
