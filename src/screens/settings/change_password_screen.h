#pragma once

#include "controls/button.h"
#include "controls/fields/tq_rich_input_field.h"
#include "controls/toggles/toggle.h"
#include "screens/framework/base_screen.h"

namespace kelvo {

// A new password for the family's account, typed twice. Once the service took it, this device signs in with it.
class ChangePasswordScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(ChangePasswordScreenBase)
  Q_PROPERTY(kelvo::TQ_RichInputField* password MEMBER Password REQUIRED)
  Q_PROPERTY(kelvo::TQ_RichInputField* passwordConfirm MEMBER PasswordConfirm REQUIRED)
  Q_PROPERTY(kelvo::Toggle* passwordHidden MEMBER PasswordHidden REQUIRED)
  Q_PROPERTY(QQuickItem* passwordHiddenOffImage MEMBER PasswordHiddenOffImage REQUIRED)
  Q_PROPERTY(kelvo::Button* save MEMBER Save REQUIRED)

 public:
  static constexpr int kMinimumLength = 6;

  explicit ChangePasswordScreen(QQuickItem* parent = nullptr);

  PanelScreens ScreenType() const override { return PanelScreens::ChangePassword; }
  std::optional<RequiredAccess> GetScreenRequiredAccess() const override { return RequiredAccess{true, false}; }

  Q_INVOKABLE void OnTogglePasswordVisibility(bool hidden);

  TQ_RichInputField* Password = nullptr;
  TQ_RichInputField* PasswordConfirm = nullptr;
  Toggle* PasswordHidden = nullptr;
  QQuickItem* PasswordHiddenOffImage = nullptr;
  Button* Save = nullptr;

 protected:
  void Init() override;
  void OnStart() override;
  void SetLocalization() override;
  bool ViewHasData() const override { return m_built; }
  void ClearViewData() override { m_built = false; }
  void CreateView() override;

 private:
  void OnSave();
  void Refuse(const QString& text);

  bool m_built = false;
};

}  // namespace kelvo
