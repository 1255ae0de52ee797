#pragma once

#include "controls/button.h"
#include "controls/fields/tq_rich_input_field.h"
#include "controls/label.h"
#include "screens/framework/base_screen.h"

namespace kelvo {

// Asks for the account's password before a forgotten passcode is mailed. It compares what is typed with the password
// that this device keeps, sends nothing, and tells its opener once, after it has faded, whether they matched.
class PasswordVerifyScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(PasswordVerifyScreenBase)
  Q_PROPERTY(QQuickItem* fader MEMBER Fader REQUIRED)
  Q_PROPERTY(QQuickItem* dialogPanel MEMBER DialogPanel REQUIRED)
  Q_PROPERTY(kelvo::Label* titleText MEMBER TitleText REQUIRED)
  Q_PROPERTY(kelvo::Label* message MEMBER Message REQUIRED)
  Q_PROPERTY(kelvo::TQ_RichInputField* password MEMBER Password REQUIRED)
  Q_PROPERTY(kelvo::Button* okButton MEMBER OKButton REQUIRED)
  Q_PROPERTY(kelvo::Button* cancelButton MEMBER CancelButton REQUIRED)

 public:
  static constexpr double kFadeTime = 0.4;

  explicit PasswordVerifyScreen(QQuickItem* parent = nullptr);

  PanelScreens ScreenType() const override { return PanelScreens::PasswordVerify; }
  std::optional<RequiredAccess> GetScreenRequiredAccess() const override { return RequiredAccess{true, false}; }

  Q_INVOKABLE void PressedOK();
  Q_INVOKABLE void PressedCancel();

  QQuickItem* Fader = nullptr;
  QQuickItem* DialogPanel = nullptr;
  Label* TitleText = nullptr;
  Label* Message = nullptr;
  TQ_RichInputField* Password = nullptr;
  Button* OKButton = nullptr;
  Button* CancelButton = nullptr;

 protected:
  void Init() override;
  void Setup(const ScreenSettingsPtr& settings) override;
  void SetLocalization() override;
  void DoPanelShowing() override;
  void DoPanelShown() override;

 private:
  void Dismiss();

  Callback<bool> m_blockResult;
  bool m_bVerified = false;
  bool m_bDismissing = false;
  bool m_bFadedIn = false;
};

}  // namespace kelvo
