/*
 * Slides a banner between a place above the top edge and its resting place, steered by three flags
 * and a time stamp. DoPanelShown starts the first slide and the wait, and WaitToLeave arms itself
 * again until kStayTime has passed since m_timeset. Dismiss slides the banner out and pops the
 * panel at the end, unless SetMessage turns it back first.
 */
#include "screens/settings/notification_screen.h"

#include "controls/tq_tween.h"
#include "core/local_data_keeper.h"
#include "platform/clock.h"

namespace kelvo {

NotificationScreen::NotificationScreen(QQuickItem* parent) : BaseScreen(parent) {}

void NotificationScreen::Init() {
  _navBar = NavigationBarType::Disable;
  _showLock = false;
  _showHelp = false;
  connect(Notification, &Button::Clicked, this, &NotificationScreen::OnNotificationPressed);
}

void NotificationScreen::SetMessage(const QString& message) {
  // A banner that was tapped is on its way to the list, which shows the new notice too.
  if (m_pressed) return;
  MessageText->SetText(message);
  polish();
  ResetTime();
  // A banner that isn't leaving needs no new wait: the one in progress reads the fresh m_timeset
  // when it fires.
  if (!m_dismissed) return;
  m_dismissed = false;
  // SlideTo removes the leaving tween, and with it the completion that would pop the panel.
  SlideTo(RestingY(), [this] { ResetTime(); });
  WaitToLeave();
}

void NotificationScreen::ResetTime() { m_timeset = Clock::Instance().Now(); }

void NotificationScreen::OnStart() {
  Notification->setY(-Notification->height());
  if (!LocalDataKeeper::Instance().ReminderOptions().nosound) {
    notificationSound = AudioClip::FromFile(":/assets/sounds/notice.wav");
    if (AudioPlayer::HasInstance()) AudioPlayer::Instance().Play(notificationSound);
  }
}

// Just under the notch or the status bar.
double NotificationScreen::RestingY() const { return Screens().SafeAreaPanelInsets().top(); }

void NotificationScreen::DoPanelShown() {
  if (std::exchange(m_shown, true)) return;
  SlideTo(RestingY(), [this] { ResetTime(); });
  WaitToLeave();
}

void NotificationScreen::SlideTo(double y, std::function<void()> done) {
  TQTween::RemoveAll(Notification);
  // Starts from where the banner is now, so one turned back halfway doesn't jump. From -80 to 40,
  // p = 0.5 gives -20.
  const double from = Notification->y();
  TQTween::Tween(Notification, 0, kSlideTime)
      .OnUpdate([this, from, y](double p) { Notification->setY(from + (y - from) * p); })
      .OnComplete([this, y, done = std::move(done)] {
        Notification->setY(y);
        done();
      });
}

void NotificationScreen::WaitToLeave() {
  m_wait.Cancel();
  // Stamped at 10 and asked at 11, this leaves 2 seconds. The extra frame below takes the clock
  // past kStayTime, as the check is a strict comparison.
  const double left = m_timeset + kStayTime - Clock::Instance().Now();
  m_wait = FrameLoop::Instance().After(std::max(left, 0.0) + FrameLoop::kFrameSeconds, this, [this] {
    if (m_dismissed) return;
    if (Clock::Instance().Now() - m_timeset > kStayTime) return Dismiss();
    WaitToLeave();
  });
}

void NotificationScreen::Dismiss() {
  if (std::exchange(m_dismissed, true)) return;
  m_wait.Cancel();
  SlideTo(-Notification->height(), [this] {
    const bool pressed = m_pressed;
    // The banner is gone by the time the list opens, so this doesn't hang on it.
    PopPanel(false, [pressed] {
      if (pressed) ScreenManager::Instance().ShowNotificationsScreen();
    });
  });
}

void NotificationScreen::OnNotificationPressed() {
  // A tap on a banner that is already leaving doesn't open the list.
  if (m_dismissed) return;
  m_pressed = true;
  Dismiss();
}

}  // namespace kelvo
