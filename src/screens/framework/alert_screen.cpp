/*
 * Takes one message box from its settings to its pop. Setup picks and fills one of two views,
 * CreateView slides it in and hooks up its close handler, and a button press then leads through
 * OnClose to the fade and the pop.
 */
#include "screens/framework/alert_screen.h"

#include "controls/animation_helper.h"
#include "platform/text_table.h"

namespace kelvo {

AlertScreen::AlertScreen(QQuickItem* parent) : BaseScreen(parent) {}

void AlertScreen::Setup(const ScreenSettingsPtr& settings) {
  const auto alert = std::dynamic_pointer_cast<AlertBaseScreenSettings>(settings);
  // Settings of another kind leave _alertView null, and CreateView then shows nothing.
  if (!alert) return;
  _poppedAction = alert->PoppedAction;
  // Both views start hidden, so only the chosen one appears when CreateView shows it.
  AlertViewItem->Hide();
  ConfirmViewItem->Hide();
  _alertView = alert->AlertType() == AlertBaseScreenSettings::Type::Alert ? static_cast<IBaseAlertView*>(AlertViewItem)
                                                                          : ConfirmViewItem;
  _alertView->SetSettings(*alert);
}

void AlertScreen::SetLocalization() {
  AlertViewItem->ConfirmButton->SetText(Tr("ALERT_SCREEN_OK"));
  ConfirmViewItem->ConfirmButton->SetText(Tr("ALERT_SCREEN_YES"));
  ConfirmViewItem->AbortButton->SetText(Tr("ALERT_SCREEN_NO"));
}

void AlertScreen::CreateView() {
  if (!_alertView) return;
  _alertView->Show();
  QQuickItem* view = _alertView->LayoutRect();
  AnimationHelper::MoveInPointFromDown(view, {0, 0}, kSlideTime);
  _alertView->SetCloseHandler([this](Callback<> then) { OnClose(std::move(then)); });
  _alertView->EnableControls();
}

// One tap closes the alert; the controls take no other while it fades.
void AlertScreen::OnClose(Callback<> then) {
  if (std::exchange(m_closing, true)) return;
  _alertView->DisableControls();
  _alertView->SetCloseHandler({});
  AnimationHelper::TransparentHide(this, kFadeTime);
  // The pop waits 0.5 against a fade of 0.4, so the fade has ended before the panel goes.
  FrameLoop::Instance().After(kCloseTime, this, [this, then] { PopPanel(false, then); });
}

void AlertScreen::DoPanelPopped() { _poppedAction(); }

}  // namespace kelvo
