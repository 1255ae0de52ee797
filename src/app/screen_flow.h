#pragma once

#include "core/screen_delegate.h"

namespace kelvo {

class ScreenManager;

// Carries out on the screen manager what the start-up flow and the managers ask of the screens.
class ScreenFlow : public ScreenDelegate {
 public:
  explicit ScreenFlow(ScreenManager& screens) : m_screens(screens) {}

  void ShowLoadingScreen() override;
  void HideLoadingScreen() override;
  void ShowAlert(const QString& title, const QString& text, Callback<> onAccept) override;
  void ShowNotificationScreen(const QString& text) override;
  void ShowScreenFullScreen(FlowScreen screen) override;
  void ShowScreenAloneOnFullScreen(FlowScreen screen, Callback<> onPushed) override;
  void ShowTabScreen(FlowScreen screen) override;
  void ShowStartupScreen() override;
  void PopAllFullScreenScreens(Callback<> onDone) override;
  void PopAllContentScreens() override;
  void PopAllMainScreens() override;
  void UpdateTopScreens() override;
  void HandleReauthAfterApplicationUnpaused() override;

 private:
  ScreenManager& m_screens;
};

// Tells the screen manager how to make every screen of the app.
void RegisterScreens(ScreenManager& screens);

}  // namespace kelvo
