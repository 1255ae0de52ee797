#include "screens/settings/admin_controls_screen.h"

#include "controls/tq_tween.h"
#include "core/start_up_flow.h"
#include "service/auth_manager.h"

namespace kelvo {

AdminControlsScreen::AdminControlsScreen(QQuickItem* parent) : BaseScreen(parent) {}

void AdminControlsScreen::DoPanelShowing() {
  Fader->setOpacity(0);
  ScreenshotsPanel->setVisible(false);
}

void AdminControlsScreen::DoPanelShown() {
  TQTween::Tween(Fader, 0, kFadeInSeconds)
      .OnUpdate([fader = Fader](double p) { fader->setOpacity(p); })
      .OnComplete([fader = Fader] { fader->setOpacity(1); });
}

void AdminControlsScreen::PressedImpersonate() {
  if (m_dismissing) return;
  const QString name = Impersonate->Text().trimmed();
  if (AuthManagerOf().Impersonate(name.isEmpty() ? std::nullopt : std::optional(name))) {
    Flow().MoveOnFlow(StartUpFlow::MoveOnFlowType::ReauthThenFinishNormalStartup);
  }
  Dismiss();
}

void AdminControlsScreen::PressedCancel() {
  if (!m_dismissing) Dismiss();
}

void AdminControlsScreen::Dismiss() {
  m_dismissing = true;
  TQTween::RemoveAll(Fader);
  TQTween::Tween(Fader, 0, kFadeOutSeconds)
      .OnUpdate([fader = Fader](double p) { fader->setOpacity(1 - p); })
      .OnComplete([this] { PopPanel(false); });
}

}  // namespace kelvo
