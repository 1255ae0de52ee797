#pragma once

#include "screens/framework/alert_views.h"
#include "screens/framework/base_screen.h"

namespace kelvo {

// Every message box of the app: a message with OK, or a question with Yes and No, either of which may offer to stay
// silent from now on. It is opened only through ScreenManager::ShowAlert. The first tap closes it; it fades and then
// pops itself.
class AlertScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(AlertScreenBase)
  Q_PROPERTY(kelvo::AlertView* alertView MEMBER AlertViewItem REQUIRED)
  Q_PROPERTY(kelvo::ConfirmView* confirmView MEMBER ConfirmViewItem REQUIRED)

 public:
  static constexpr double kSlideTime = 0.4;
  static constexpr double kFadeTime = 0.4;
  static constexpr double kCloseTime = 0.5;

  explicit AlertScreen(QQuickItem* parent = nullptr);

  PanelScreens ScreenType() const override { return PanelScreens::Alert; }
  bool IsEditScreen() const override { return true; }

  AlertView* AlertViewItem = nullptr;
  ConfirmView* ConfirmViewItem = nullptr;

 protected:
  void Setup(const ScreenSettingsPtr& settings) override;
  void SetLocalization() override;
  void CreateView() override;
  void DoPanelPopped() override;

 private:
  void OnClose(Callback<> then);

  IBaseAlertView* _alertView = nullptr;
  Callback<> _poppedAction;
  bool m_closing = false;
};

}  // namespace kelvo
