#pragma once

#include "controls/button.h"
#include "controls/fields/tq_rich_input_field.h"
#include "controls/label.h"
#include "controls/toggles/toggle.h"
#include "screens/framework/base_screen.h"

namespace kelvo {

class ErrorResponse;

// Where a family gets in: a parent signs in with an e-mail address and a password, makes a new account, or has a
// forgotten password mailed. It calls the sign-in holder and hands on to the start-up flow once that has worked. A
// stored password is never shown, nor edited in place: touching it starts afresh.
class LoginScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(LoginScreenBase)
  Q_PROPERTY(kelvo::Label* appTitleText MEMBER AppTitleText REQUIRED)
  Q_PROPERTY(kelvo::TQ_RichInputField* email MEMBER Email REQUIRED)
  Q_PROPERTY(kelvo::TQ_RichInputField* password MEMBER Password REQUIRED)
  Q_PROPERTY(kelvo::TQ_RichInputField* confirmPassword MEMBER ConfirmPassword REQUIRED)
  Q_PROPERTY(kelvo::Toggle* passwordHidden MEMBER PasswordHidden REQUIRED)
  Q_PROPERTY(QQuickItem* passwordHiddenOffImage MEMBER PasswordHiddenOffImage REQUIRED)
  Q_PROPERTY(QQuickItem* fieldsPanel MEMBER FieldsPanel REQUIRED)
  Q_PROPERTY(kelvo::Button* login MEMBER Login REQUIRED)
  Q_PROPERTY(kelvo::Button* help MEMBER Help REQUIRED)
  Q_PROPERTY(kelvo::Button* restorePassword MEMBER RestorePassword REQUIRED)
  Q_PROPERTY(QQuickItem* tosFader MEMBER TosFader REQUIRED)
  Q_PROPERTY(kelvo::Label* tosText MEMBER TosText REQUIRED)
  Q_PROPERTY(kelvo::Button* switchMode MEMBER SwitchMode REQUIRED)
  Q_PROPERTY(kelvo::Button* shareTheApp MEMBER ShareTheApp REQUIRED)
  Q_PROPERTY(kelvo::Button* questions MEMBER Questions REQUIRED)
  Q_PROPERTY(bool loginMode READ IsLoginMode NOTIFY modeChanged)

 public:
  static constexpr int kShortestPassword = 6;

  explicit LoginScreen(QQuickItem* parent = nullptr);

  PanelScreens ScreenType() const override { return PanelScreens::Login; }
  // Signing in rather than up.
  bool IsLoginMode() const { return m_bLoginMode; }
  std::vector<HelpInfo> GetHelpInfos() override;

  Q_INVOKABLE void OnTogglePasswordVisibility(bool hidden);
  Q_INVOKABLE void OnLinkClicked(kelvo::Label* label, const QString& linkId);

  Label* AppTitleText = nullptr;
  TQ_RichInputField* Email = nullptr;
  TQ_RichInputField* Password = nullptr;
  TQ_RichInputField* ConfirmPassword = nullptr;
  Toggle* PasswordHidden = nullptr;
  QQuickItem* PasswordHiddenOffImage = nullptr;
  QQuickItem* FieldsPanel = nullptr;
  Button* Login = nullptr;
  Button* Help = nullptr;
  Button* RestorePassword = nullptr;
  QQuickItem* TosFader = nullptr;
  Label* TosText = nullptr;
  Button* SwitchMode = nullptr;
  Button* ShareTheApp = nullptr;
  Button* Questions = nullptr;

 signals:
  void modeChanged();

 protected:
  void Init() override;
  void SetLocalization() override;
  void DoPanelShown() override;

 private:
  void UpdateControls();
  void OnLoginClick();
  void OnRestoreClick();
  void OnSwitchModePressed();
  void OnShareTheAppPressed();
  void OnQuestionsPressed();
  void OnPasswordValueChanged(const QString& text);
  void OnPasswordFocusAction(TQ_RichInputField* field, bool focused);
  void OnImeAction(TQ_RichInputField* field, TQ_RichInputField::KeyboardIMEAction action);
  void DoLogin();
  void DoSignUpStep1();
  void DoSignUpStep2();
  // Marks the error as handled, so that it leads nowhere, and says what it was.
  void ShowFailure(const QString& titleKey, const std::shared_ptr<ErrorResponse>& error);

  bool m_bLoginMode = true;
  bool m_bFirstShowing = true;
  bool m_bDidChangePassword = false;
  // The field was filled with the stored password.
  bool m_bHoldsStoredPassword = false;
  QString _loginTitle;
  QString _loginFailedTitle;
  QString _resetPasswordTitle;
  QString _resetPasswordSuccess;
  QString _resetEnterEmail;
  QString _enterCorrectEmail;
  QString _enterEmailPassword;
};

}  // namespace kelvo
