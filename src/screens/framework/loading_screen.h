#pragma once

#include "screens/framework/base_screen.h"

namespace kelvo {

// The overlay with a spinner that lies over everything while the app waits for the service. The screen manager counts
// who waits and tells it when to go; it fades in, and out again before it pops itself.
class LoadingScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(LoadingScreenBase)
  Q_PROPERTY(QQuickItem* spinner MEMBER Spinner REQUIRED)
  // Its opacity is the overlay's.
  Q_PROPERTY(QQuickItem* fader MEMBER Fader REQUIRED)

 public:
  static constexpr double kFadeTime = 0.3;
  static constexpr double kSpinnerDelay = 0.2;
  static constexpr double kSpinnerTime = 0.4;
  static constexpr double kSpinnerScale = 3;

  explicit LoadingScreen(QQuickItem* parent = nullptr);

  PanelScreens ScreenType() const override { return PanelScreens::Loading; }
  // Fades out, then pops.
  void Remove();

  QQuickItem* Spinner = nullptr;
  QQuickItem* Fader = nullptr;

 protected:
  void DoPanelShowing() override;
  void DoPanelShown() override;
};

}  // namespace kelvo
