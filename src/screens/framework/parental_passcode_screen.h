#pragma once

#include "controls/button.h"
#include "controls/label.h"
#include "screens/framework/base_screen.h"

namespace kelvo {

// A step of a new family's set-up: explains the parental passcode, lets the parent make one on the keypad, saves it
// and hands back to the start-up flow. A cancelled or mistyped code leaves it ready for another go.
class ParentalPasscodeScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(ParentalPasscodeScreenBase)
  Q_PROPERTY(kelvo::Label* caption MEMBER Caption REQUIRED)
  Q_PROPERTY(kelvo::Label* info MEMBER Info REQUIRED)
  Q_PROPERTY(kelvo::Button* createPasscode MEMBER CreatePasscode REQUIRED)

 public:
  explicit ParentalPasscodeScreen(QQuickItem* parent = nullptr);

  PanelScreens ScreenType() const override { return PanelScreens::SetupPasscode; }

  Label* Caption = nullptr;
  Label* Info = nullptr;
  Button* CreatePasscode = nullptr;

 protected:
  void OnStart() override;
  void SetLocalization() override;

 private:
  void OnCreatePasscodeClick();
  void OnSuccessCreatePasscode(const QString& code);
};

}  // namespace kelvo
