#pragma once

#include <QString>

#include "platform/callback.h"

namespace kelvo {

// The screens that the start-up flow opens by itself. The numbers are those of PanelScreens.
enum class FlowScreen {
  Allowances = 4,
  Login = 21,
  SetupPasscode = 29,
  SetupPeriod = 30,
  SetupNotifications = 32,
  Reconnect = 64,
};

// All that the core asks of the screen manager.
class ScreenDelegate {
 public:
  virtual ~ScreenDelegate() = default;

  // The overlay is counted: every show is matched by one hide.
  virtual void ShowLoadingScreen() = 0;
  virtual void HideLoadingScreen() = 0;
  // A one-button alert. Both texts are plain.
  virtual void ShowAlert(const QString& title, const QString& text, Callback<> onAccept) = 0;
  // The notice banner.
  virtual void ShowNotificationScreen(const QString& text) = 0;

  // Slides in from the right.
  virtual void ShowScreenFullScreen(FlowScreen screen) = 0;
  // Slides up from below. Once it is in place the other full-screen screens are popped and `onPushed` runs.
  virtual void ShowScreenAloneOnFullScreen(FlowScreen screen, Callback<> onPushed) = 0;
  virtual void ShowTabScreen(FlowScreen screen) = 0;
  // Counts the start-up and shows at most one of the start-up prompts.
  virtual void ShowStartupScreen() = 0;

  // Animated; `onDone` runs when they are all gone.
  virtual void PopAllFullScreenScreens(Callback<> onDone) = 0;
  // Without animation.
  virtual void PopAllContentScreens() = 0;
  virtual void PopAllMainScreens() = 0;

  // Reloads the visible screens.
  virtual void UpdateTopScreens() = 0;
  // Asks again for the passcodes that the open screens require.
  virtual void HandleReauthAfterApplicationUnpaused() = 0;
};

}  // namespace kelvo
