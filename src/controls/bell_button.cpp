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
  // Without the app around it, as on a page of samples, the bell is driven by hand.
  if (ApplicationController::HasInstance()) {
    connect(&ApplicationController::Instance(), &ApplicationController::BlinkerEvent, this, &BellButton::OnBlink);
  }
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
}

void BellButton::OnBlink(int count) {
  if (m_notifications_count <= 0) return Show(Look::Hidden, BellImage->Text());
  if (!m_has_unseen_notifications) return Show(Look::Empty, EmptyBell);
  const bool keepStill = LocalDataKeeper::HasInstance() && LocalDataKeeper::Instance().DontFlashBellEnable();
  if (keepStill || count % 2 != 0) return Show(Look::Filled, FilledBell);
  Ring();
}

void BellButton::Show(Look look, const QString& picture) {
  const bool visible = look != Look::Hidden;
  if (ButtonImage) ButtonImage->setVisible(visible);
  BellImage->setVisible(visible);
  BellImage->SetText(picture);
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
  TQTween::RemoveAll(this);
  TQTween::Tween(this, 0, kRingSeconds)
      .EaseFunc(TQTween::Ease::GaussianWiggle, {kWiggles})
      .OnUpdate([this](double eased) { BellImage->setRotation(eased * kSwingDegrees); })
      .OnComplete([this] { Show(Look::Filled, FilledBell); });
}

}  // namespace kelvo
