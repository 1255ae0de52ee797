#pragma once

#include "controls/button.h"
#include "controls/label.h"
#include "screens/framework/base_screen.h"

namespace kelvo {

// Says once on each device why Kelvo sends notifications; Continue lets the phone ask for the permission and goes on
// with the start-up. Whatever the answer, the device isn't asked here again.
class NotificationsSetupScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(NotificationsSetupScreenBase)
  Q_PROPERTY(kelvo::Label* caption MEMBER Caption REQUIRED)
  Q_PROPERTY(kelvo::Label* infoFirst MEMBER InfoFirst REQUIRED)
  Q_PROPERTY(kelvo::Label* infoSecond MEMBER InfoSecond REQUIRED)
  Q_PROPERTY(kelvo::Button* continueButton MEMBER Continue REQUIRED)

 public:
  explicit NotificationsSetupScreen(QQuickItem* parent = nullptr);

  PanelScreens ScreenType() const override { return PanelScreens::SetupNotifications; }
  std::optional<RequiredAccess> GetScreenRequiredAccess() const override { return RequiredAccess{true, false}; }

  Label* Caption = nullptr;
  Label* InfoFirst = nullptr;
  Label* InfoSecond = nullptr;
  Button* Continue = nullptr;

 protected:
  void SetLocalization() override;
  void OnStart() override;

 private:
  void OnContinueClick();
};

}  // namespace kelvo
