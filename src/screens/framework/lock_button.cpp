/*
 * Keeps the lock's picture in step with the passcode setting, the profile's lock and the flash
 * clock. FollowLock runs when the button is complete, when the lock changes and when its
 * visibility changes; it redraws with the last beat and then joins or leaves the clock. OnBlink
 * picks the look, and Show reports it when it changes.
 */
#include "screens/framework/lock_button.h"

#include "controls/label.h"
#include "core/application_controller.h"
#include "core/local_data_keeper.h"
#include "core/profile_manager.h"
#include "platform/text_table.h"
#include "screens/framework/screen_manager.h"

namespace kelvo {
namespace {

bool PasscodeEnabled() { return LocalDataKeeper::HasInstance() && LocalDataKeeper::Instance().IsPasscodeEnable(); }
// Without a profile manager the lock counts as closed, so a false answer means that the manager
// exists.
bool Locked() { return !ProfileManager::HasInstance() || ProfileManager::Instance().IsLock(); }

}  // namespace

void LockButton::componentComplete() {
  Button::componentComplete();
  if (ProfileManager::HasInstance()) {
    connect(&ProfileManager::Instance(), &ProfileManager::LockStateChanged, this, &LockButton::FollowLock);
  }
  FollowLock();
}

void LockButton::itemChange(ItemChange change, const ItemChangeData& value) {
  Button::itemChange(change, value);
  if (change == ItemVisibleHasChanged && isComponentComplete()) FollowLock();
}

void LockButton::FollowLock() {
  OnBlink(m_beat);
  const bool flashes = isVisible() && PasscodeEnabled() && !Locked() && ApplicationController::HasInstance();
  // Connecting twice would call OnBlink twice a beat, so the clock is joined or left only on a
  // change.
  if (flashes == m_listening) return;
  m_listening = flashes;
  if (flashes) {
    connect(&ApplicationController::Instance(), &ApplicationController::BlinkerEvent, this, &LockButton::OnBlink);
  } else if (ApplicationController::HasInstance()) {
    disconnect(&ApplicationController::Instance(), &ApplicationController::BlinkerEvent, this, &LockButton::OnBlink);
  }
}

void LockButton::OnBlink(int count) {
  m_beat = count;
  if (!PasscodeEnabled()) return Show(Look::UnlockedQuiet, UnlockStateWhite);
  if (Locked()) return Show(Look::Locked, LockState);
  // PasscodeEnabled was true, so the keeper exists.
  const bool still = LocalDataKeeper::Instance().DontFlashLockEnable();
  // Odd beats are bright: 7 shows the bright look, 8 the quiet one, unless the setting keeps the
  // lock still.
  if (count % 2 != 0 && !still) return Show(Look::UnlockedBright, UnlockStateBlack);
  Show(Look::UnlockedQuiet, UnlockStateWhite);
}

void LockButton::Show(Look look, const QString& picture) {
  ImageLock->SetText(picture);
  if (look == m_look) return;
  m_look = look;
  emit lookChanged();
}

void LockButton::OnClick() {
  Button::OnClick();
  OnLockClick();
}

void LockButton::OnLockClick() {
  ScreenManager& screens = ScreenManager::Instance();
  if (!PasscodeEnabled()) {
    auto alert = std::make_shared<AlertScreenSettings>();
    alert->Title = Tr("LOCK_BUTTON_PARENTAL_PASSCODE_DISABLED_TITLE");
    alert->Text = Tr("LOCK_BUTTON_PARENTAL_PASSCODE_DISABLED_INFO");
    return screens.ShowAlert(alert);
  }
  if (!Locked()) return ProfileManager::Instance().Lock();
  auto settings = std::make_shared<PasscodeScreenSettings>();
  settings->Type = PasscodeScreenSettings::PasscodeType::Enter;
  settings->SuccessAction = [](const QString& code) {
    // Checked again, as the code arrives only after this method has returned.
    if (ProfileManager::HasInstance()) ProfileManager::Instance().Unlock(code);
  };
  screens.ShowScreenFullScreen(PanelScreens::PasscodeEntry, ShowType::Over, false, settings);
}

}  // namespace kelvo
