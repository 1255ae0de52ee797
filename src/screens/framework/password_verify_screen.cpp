/*
 * Checks a typed password against the one stored on the device and reports the outcome to the
 * opener as a bool. Init wires the two buttons and the keyboard's Done key to PressedOK and
 * PressedCancel, which settle m_bVerified and then share Dismiss. Dismiss blocks input, fades the
 * screen out, runs the callback that Setup took from the settings and pops the screen.
 */
#include "screens/framework/password_verify_screen.h"

#include "controls/animation_helper.h"
#include "controls/input_blocker.h"
#include "controls/tq_tween.h"
#include "core/local_data_keeper.h"
#include "platform/text_table.h"
#include "screens/framework/result_dialog.h"

namespace kelvo {

PasswordVerifyScreen::PasswordVerifyScreen(QQuickItem* parent) : BaseScreen(parent) {}

void PasswordVerifyScreen::Init() {
  Password->SetUseAsteriskChar(true);
  Password->SetKeyboardIMEAction(TQ_RichInputField::KeyboardIMEAction::Done);
  connect(OKButton, &Button::Clicked, this, &PasswordVerifyScreen::PressedOK);
  connect(CancelButton, &Button::Clicked, this, &PasswordVerifyScreen::PressedCancel);
  connect(Password, &TQ_RichInputField::onImeActionEvent, this,
          [this](TQ_RichInputField*, TQ_RichInputField::KeyboardIMEAction action) {
            if (action == TQ_RichInputField::KeyboardIMEAction::Done) PressedOK();
          });
}

void PasswordVerifyScreen::Setup(const ScreenSettingsPtr& settings) {
  const auto record = std::dynamic_pointer_cast<PasswordVerifyScreenSettings>(settings);
  if (!record) return;
  TitleText->SetText(record->Title);
  Message->SetTextOrHide(record->Message);
  m_blockResult = record->ResultAction;
}

void PasswordVerifyScreen::SetLocalization() {
  OKButton->SetText(Tr("ALERT_SCREEN_OK"));
  CancelButton->SetText(Tr("COMMON_CANCEL"));
  SetInputFieldMark(Password, Tr("PASSWORD_VERIFY_SCREEN_PASSWORD"));
}

void PasswordVerifyScreen::DoPanelShowing() {
  // Once m_bFadedIn is set, a later showing leaves the opacity alone, so the screen doesn't vanish
  // and fade in a second time.
  if (!m_bFadedIn) Fader->setOpacity(0);
}

void PasswordVerifyScreen::DoPanelShown() {
  if (std::exchange(m_bFadedIn, true)) return;
  const QPointer<QQuickItem> fader = Fader;
  TQTween::Tween(Fader, 0, kFadeTime).OnUpdate([fader](double p) {
    if (fader) fader->setOpacity(p);
  });
}

// The answer is what was typed at the tap: nothing typed or tapped while the dialog fades counts.
void PasswordVerifyScreen::PressedOK() {
  if (m_bDismissing) return;
  const QString stored = LocalDataKeeper::Instance().Password();
  // An empty stored password never verifies; without that check an empty field would match a
  // device that keeps none.
  m_bVerified = !stored.isEmpty() && stored == Password->Text();
  Dismiss();
}

void PasswordVerifyScreen::PressedCancel() {
  if (m_bDismissing) return;
  m_bVerified = false;
  Dismiss();
}

void PasswordVerifyScreen::Dismiss() {
  m_bDismissing = true;
  BlockInput(this);
  AnimationHelper::FadeOut(Fader, kFadeTime, [this] {
    // The result goes out before the pop, while this screen and its members are still in place.
    m_blockResult(m_bVerified);
    PopPanel(false);
  });
}

}  // namespace kelvo
