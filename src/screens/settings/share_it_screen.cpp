/*
 * Shows a message to share on a panel that slides in from below and fades out when Back is
 * pressed. The m_hiding flag ties the two animations together.
 */
#include "screens/settings/share_it_screen.h"

#include <utility>

#include "controls/animation_helper.h"
#include "platform/text_table.h"
#include "screens/framework/screen_manager.h"

namespace kelvo {

ShareItScreen::ShareItScreen(QQuickItem* parent) : BaseScreen(parent) {}

void ShareItScreen::Setup(const ScreenSettingsPtr& settings) {
  m_settings = std::dynamic_pointer_cast<ShareItScreenSettings>(settings);
  connect(Back, &Button::Clicked, this, &ShareItScreen::Hide);
}

void ShareItScreen::SetLocalization() {
  // Settings of another type leave m_settings null, and the message is then empty.
  Info->SetText(m_settings ? m_settings->Message : QString());
  TapToShare->SetText(Tr("SHARE_IT_TAP_TO_SHARE"));
  SetButtonTitle(Back, Tr("COMMON_BACK"));
  m_failureTitle = Tr("SHARE_IT_ALERT_FAILURE_TITLE");
  m_failureMessage = Tr("SHARE_IT_ALERT_FAILURE_MESSAGE");
  m_failureRepeat = Tr("SHARE_IT_ALERT_FAILURE_REPEATE");
  m_failureAbort = Tr("SHARE_IT_ALERT_FAILURE_ABORT");
}

void ShareItScreen::DoPanelShowing() {
  // Once hiding has begun, a slide-in would compete with the fade, so it is skipped.
  if (!m_hiding) AnimationHelper::MoveInPointFromDown(shareItScreen, {0, 0}, kSlideTime);
}

void ShareItScreen::DoPanelShown() {}

void ShareItScreen::Hide() {
  // Sets the flag and tests its old value in one step, so a second press of Back cannot pop
  // another panel.
  if (std::exchange(m_hiding, true)) return;
  AnimationHelper::TransparentHide(this, kSlideTime);
  PopPanel(true);
}

}  // namespace kelvo
