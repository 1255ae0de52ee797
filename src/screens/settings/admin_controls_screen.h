#pragma once

#include "controls/button.h"
#include "controls/fields/tq_rich_input_field.h"
#include "screens/framework/base_screen.h"

namespace kelvo {

// For the service's staff: look at the app as one family sees it, by the address of its account. An empty or invalid
// address ends the look and signs the staff member in again.
class AdminControlsScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(AdminControlsScreenBase)
  Q_PROPERTY(QQuickItem* fader MEMBER Fader REQUIRED)
  Q_PROPERTY(QQuickItem* dialogPanel MEMBER DialogPanel REQUIRED)
  Q_PROPERTY(kelvo::TQ_RichInputField* impersonate MEMBER Impersonate REQUIRED)
  Q_PROPERTY(QQuickItem* resolutionsPanel MEMBER ResolutionsPanel REQUIRED)
  Q_PROPERTY(QQuickItem* screenshotsPanel MEMBER ScreenshotsPanel REQUIRED)

 public:
  static constexpr double kFadeInSeconds = 0.4;
  static constexpr double kFadeOutSeconds = 0.2;

  explicit AdminControlsScreen(QQuickItem* parent = nullptr);

  PanelScreens ScreenType() const override { return PanelScreens::AdminControls; }

  Q_INVOKABLE void PressedImpersonate();
  Q_INVOKABLE void PressedCancel();

  QQuickItem* Fader = nullptr;
  QQuickItem* DialogPanel = nullptr;
  TQ_RichInputField* Impersonate = nullptr;
  QQuickItem* ResolutionsPanel = nullptr;
  QQuickItem* ScreenshotsPanel = nullptr;

 protected:
  void DoPanelShowing() override;
  void DoPanelShown() override;

 private:
  void Dismiss();

  bool m_dismissing = false;
};

}  // namespace kelvo
