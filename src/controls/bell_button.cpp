/*
 * Keeps the bell's picture in step with the stored notices and the flash clock. A change of
 * notices refreshes the counts and calls FollowBlinker, which replays the last beat through
 * OnBlink and then joins or leaves the clock. OnBlink picks the look, and Show applies it. Ring
 * adds a swing that ends in the filled look.
 */
#include "controls/bell_button.h"

#include "controls/tq_tween.h"
#include "core/application_controller.h"
#include "core/local_data_keeper.h"
#include "core/notification_manager.h"

namespace kelvo {
namespace {

constexpr double kRingSeconds = 0.4;
constexpr float kWiggles = 30;
constexpr double kSwingDegrees = 10;

}  // namespace

void BellButton::componentComplete() {
  ComponentExt::componentComplete();
  Show(Look::Hidden, EmptyBell);
  if (NotificationManager::HasInstance()) {
    connect(&NotificationManager::Instance(), &NotificationManager::OnWebSocketNotificationsChanged, this,
            &BellButton::OnNotificationsChanged);
  }
  if (LocalDataKeeper::HasInstance()) {
    connect(&LocalDataKeeper::Instance(), &LocalDataKeeper::LastNotificationChanged, this,
            &BellButton::OnNotificationsChanged);
  }
  OnNotificationsChanged();
}

void BellButton::OnNotificationsChanged() {
  if (!NotificationManager::HasInstance() || !LocalDataKeeper::HasInstance()) return;
  const NotificationManager& notices = NotificationManager::Instance();
  m_notifications_count = notices.GetNotificationsCount();
  m_has_unseen_notifications = notices.HasUnseenNotifications();
  m_unseen_count = notices.GetUnseenNotificationCount();
  emit lookChanged();
  FollowBlinker();
}

void BellButton::itemChange(ItemChange change, const ItemChangeData& value) {
  ComponentExt::itemChange(change, value);
  // Visibility can change while the QML object is still being made, when BellImage may not be set
  // yet, and OnBlink uses it unchecked.
  if (change == ItemVisibleHasChanged && isComponentComplete()) FollowBlinker();
}

// The bell hears the app's flash clock only while it flashes, so that a still screen draws no frames. Without the app
// around it, as on a page of samples, it is driven by hand.
void BellButton::FollowBlinker() {
  // Replaying the last beat gives the right look at once, without waiting for the clock.
  OnBlink(m_beat);
  const bool keepStill = LocalDataKeeper::HasInstance() && LocalDataKeeper::Instance().DontFlashBellEnable();
  const bool flashes = isVisible() && m_notifications_count > 0 && m_has_unseen_notifications && !keepStill &&
                       ApplicationController::HasInstance();
  // Connecting twice would run OnBlink twice for each beat, so the clock is touched only when the
  // answer changes.
  if (flashes == m_listening) return;
  m_listening = flashes;
  if (flashes) {
    connect(&ApplicationController::Instance(), &ApplicationController::BlinkerEvent, this, &BellButton::OnBlink);
  } else if (ApplicationController::HasInstance()) {
    disconnect(&ApplicationController::Instance(), &ApplicationController::BlinkerEvent, this, &BellButton::OnBlink);
  }
}

void BellButton::OnBlink(int count) {
  m_beat = count;
  if (m_notifications_count <= 0) return Show(Look::Hidden, BellImage->Text());
  if (!m_has_unseen_notifications) return Show(Look::Empty, EmptyBell);
  // The setting is read again on each beat, so a bell that is still connected stops ringing once
  // it is asked to keep still.
  const bool keepStill = LocalDataKeeper::HasInstance() && LocalDataKeeper::Instance().DontFlashBellEnable();
  // Odd beats show the filled bell and even ones ring: 0 rings, 1 rests, 2 rings.
  if (keepStill || count % 2 != 0) return Show(Look::Filled, FilledBell);
  Ring();
}

void BellButton::Show(Look look, const QString& picture) {
  const bool visible = look != Look::Hidden;
  if (ButtonImage) ButtonImage->setVisible(visible);
  BellImage->setVisible(visible);
  BellImage->SetText(picture);
  // Any look but Ringing stops the swing and sets the bell upright, so an interrupted ring does
  // not leave it tilted.
  if (look != Look::Ringing) {
    TQTween::RemoveAll(this);
    BellImage->setRotation(0);
  }
  if (look != m_look) {
    m_look = look;
    emit lookChanged();
  }
}

void BellButton::Ring() {
  Show(Look::Ringing, RingBell);
  // Show leaves tweens alone for Ringing, so an earlier swing is ended here before the next
  // begins.
  TQTween::RemoveAll(this);
  TQTween::Tween(this, 0, kRingSeconds)
      .EaseFunc(TQTween::Ease::GaussianWiggle, {kWiggles})
      .OnUpdate([this](double eased) { BellImage->setRotation(eased * kSwingDegrees); })
      .OnComplete([this] { Show(Look::Filled, FilledBell); });
}

}  // namespace kelvo
