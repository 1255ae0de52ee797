#pragma once

#include "controls/button.h"
#include "controls/label.h"
#include "platform/audio.h"
#include "platform/frame_loop.h"
#include "screens/framework/base_screen.h"
#include "screens/framework/screen_manager.h"

namespace kelvo {

// The banner of a new notice. It drops in under the top edge with a chime, stays a few seconds after its last message
// and slides back up; a tap on it opens the notices list. Taps beside it reach the screen below.
class NotificationScreen : public BaseScreen, public MessageScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(NotificationScreenBase)
  Q_PROPERTY(kelvo::Button* notification MEMBER Notification REQUIRED)
  Q_PROPERTY(kelvo::Label* messageText MEMBER MessageText REQUIRED)

 public:
  static constexpr double kSlideTime = 0.4;
  static constexpr double kStayTime = 3;

  explicit NotificationScreen(QQuickItem* parent = nullptr);

  PanelScreens ScreenType() const override { return PanelScreens::Notification; }
  // Shows the text and starts the wait again. While the banner is leaving, it comes back for the new message.
  void SetMessage(const QString& message) override;
  QString Message() const { return MessageText->Text(); }
  void ResetTime();
  void Dismiss();
  void PressedCancel() { Dismiss(); }
  Q_INVOKABLE void OnNotificationPressed();
  bool IsDismissed() const { return m_dismissed; }

  Button* Notification = nullptr;
  Label* MessageText = nullptr;

 protected:
  void Init() override;
  void OnStart() override;
  void DoPanelShown() override;

 private:
  double RestingY() const;
  void SlideTo(double y, std::function<void()> done);
  void WaitToLeave();

  AudioClipPtr notificationSound;
  double m_timeset = 0;
  bool m_dismissed = false;
  bool m_pressed = false;
  bool m_shown = false;
  Routine m_wait;
};

}  // namespace kelvo
