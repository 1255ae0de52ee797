#pragma once

#include "controls/button.h"
#include "controls/label.h"
#include "screens/framework/base_screen.h"

namespace kelvo {

// The settings tab: the way to the family's settings and to this device's, who is signed in, the app's version and
// signing out.
class SettingsScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(SettingsScreenBase)
  Q_PROPERTY(kelvo::Label* accountSettingsTitle MEMBER AccountSettingsTitle REQUIRED)
  Q_PROPERTY(kelvo::Label* deviceSettingsTitle MEMBER DeviceSettingsTitle REQUIRED)
  Q_PROPERTY(kelvo::Button* accountSettings MEMBER AccountSettings REQUIRED)
  Q_PROPERTY(kelvo::Button* deviceSettings MEMBER DeviceSettings REQUIRED)
  Q_PROPERTY(kelvo::Button* logout MEMBER Logout REQUIRED)
  Q_PROPERTY(kelvo::Label* loggedInEmail MEMBER LoggedInEmail REQUIRED)
  Q_PROPERTY(kelvo::Label* version MEMBER Version REQUIRED)

 public:
  explicit SettingsScreen(QQuickItem* parent = nullptr);

  PanelScreens ScreenType() const override { return PanelScreens::Settings; }
  bool CanDoBackAction() const override { return false; }
  std::optional<RequiredAccess> GetScreenRequiredAccess() const override { return RequiredAccess{true, false}; }
  // The credits, from the foot of the tab.
  Q_INVOKABLE void OnCreditsClick();

  Label* AccountSettingsTitle = nullptr;
  Label* DeviceSettingsTitle = nullptr;
  Button* AccountSettings = nullptr;
  Button* DeviceSettings = nullptr;
  Button* Logout = nullptr;
  Label* LoggedInEmail = nullptr;
  Label* Version = nullptr;

 protected:
  void Init() override;
  void OnStart() override;
  void SetLocalization() override;

 private:
  void OnLogout();
};

}  // namespace kelvo
