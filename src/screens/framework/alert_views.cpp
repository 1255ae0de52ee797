/*
 * Fills the two kinds of message box and turns their buttons into a close request to the alert
 * screen. AlertView closes with nothing to follow and runs its action itself, while ConfirmView
 * hands the chosen action over to run after the pop. Both store the "don't show again" choice
 * before they close.
 */
#include "screens/framework/alert_views.h"

#include "core/local_data_keeper.h"
#include "platform/text_table.h"

namespace kelvo {

// Only keys from 1 up are stored; the default of -1 marks an alert that offers no such choice.
void IBaseAlertView::StoreDontShowAgain(int key, const Toggle* toggle) {
  if (key > 0 && toggle->IsOn()) LocalDataKeeper::Instance().SetDontShowKey(key);
}

void IBaseAlertView::ShowDontShowAgain(int key, Toggle* toggle) {
  toggle->setVisible(key >= 1);
  if (key < 1) return;
  toggle->SetText(Tr("ALERT_SCREEN_DONT_SHOW_AGAIN"));
  // Switched off for each new alert, so an earlier tick is not stored under the next key.
  toggle->Set(false, false);
}

AlertView::AlertView(QQuickItem* parent) : ComponentExt(parent) {}

void AlertView::componentComplete() {
  ComponentExt::componentComplete();
  connect(ConfirmButton, &Button::Clicked, this, [this] {
    StoreDontShowAgain(m_dontShowAgainKey, DontShowAgain);
    // Copied before Close, so the action to run no longer depends on the member.
    const Callback<> accept = _acceptAction;
    Close({});
    accept();
  });
}

void AlertView::SetSettings(const AlertBaseScreenSettings& settings) {
  // The cast is unchecked: AlertScreen picks the view by AlertType, so that type must match the
  // settings class.
  const auto& alert = static_cast<const AlertScreenSettings&>(settings);
  m_dontShowAgainKey = alert.DontShowAgainKey;
  Title->SetText(alert.Title);
  ShowDontShowAgain(m_dontShowAgainKey, DontShowAgain);
  Message->SetTextOrHide(alert.Text);
  // The exchange stores the new value and returns the old one, so the signal goes out only on a
  // real change.
  if (std::exchange(m_alignTextLeft, alert.AlignTextLeft) != alert.AlignTextLeft) emit alignmentChanged();
  _acceptAction = alert.AcceptAction;
}

ConfirmView::ConfirmView(QQuickItem* parent) : ComponentExt(parent) {}

void ConfirmView::componentComplete() {
  ComponentExt::componentComplete();
  connect(ConfirmButton, &Button::Clicked, this, [this] { Answer(_confirmAction); });
  connect(AbortButton, &Button::Clicked, this, [this] { Answer(_abortAction); });
}

void ConfirmView::Answer(const Callback<>& action) {
  StoreDontShowAgain(m_dontShowAgainKey, DontShowAgain);
  Close(action);
}

void ConfirmView::DisableControls() {
  ConfirmButton->setEnabled(false);
  AbortButton->setEnabled(false);
}

void ConfirmView::EnableControls() {
  ConfirmButton->setEnabled(true);
  AbortButton->setEnabled(true);
}

void ConfirmView::SetSettings(const AlertBaseScreenSettings& settings) {
  const auto& confirm = static_cast<const AlertConfirmationScreenSettings&>(settings);
  m_dontShowAgainKey = confirm.DontShowAgainKey;
  Title->SetText(confirm.Title);
  ShowDontShowAgain(m_dontShowAgainKey, DontShowAgain);
  Info->SetTextOrHide(confirm.Info);
  Question->SetTextOrHide(confirm.Question);
  _confirmAction = confirm.ConfirmAction;
  _abortAction = confirm.AbortAction;
}

}  // namespace kelvo
