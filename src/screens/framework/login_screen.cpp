/*
 * Runs the sign-in form in two modes, login and sign-up, which share the email and password
 * fields. Init fills in the stored credentials, picks the mode and then connects the signals;
 * UpdateControls makes the captions, keys and visible controls fit m_bLoginMode and has to run
 * after each change of it. Both modes check the input, show the loading screen and send a request
 * whose two callbacks hide it again; success hands over to the start-up flow, failure ends in an
 * alert. m_bHoldsStoredPassword and m_bDidChangePassword keep a stored password usable but not
 * readable.
 */
#include "screens/framework/login_screen.h"

#include "core/local_data_keeper.h"
#include "core/start_up_flow.h"
#include "model/string_ext.h"
#include "platform/platform.h"
#include "platform/text_table.h"
#include "screens/framework/screen_manager.h"
#include "service/auth_manager.h"
#include "service/error_response.h"

namespace kelvo {
namespace {

LocalDataKeeper& Settings() { return LocalDataKeeper::Instance(); }

}  // namespace

LoginScreen::LoginScreen(QQuickItem* parent) : BaseScreen(parent) {}

void LoginScreen::Init() {
  if (Settings().HasCredentials()) {
    // Filled in without a notification, and before the signals are connected, so that the stored
    // password doesn't count as a change by the user.
    Email->SetTextWithoutNotify(Settings().Login());
    Password->SetTextWithoutNotify(Settings().Password());
    m_bHoldsStoredPassword = !Password->Text().isEmpty();
  }
  PasswordHidden->Set(true, false);
  PasswordHiddenOffImage->setVisible(false);
  Password->SetUseAsteriskChar(true);
  ConfirmPassword->SetUseAsteriskChar(true);
  // A device that has signed in before starts with the login form, another one with sign-up.
  m_bLoginMode = Settings().HasEverLoggedIn();
  UpdateControls();

  connect(Login, &Button::Clicked, this, &LoginScreen::OnLoginClick);
  connect(RestorePassword, &Button::Clicked, this, &LoginScreen::OnRestoreClick);
  connect(Help, &Button::Clicked, this, [] { ScreenManager::Instance().ShowHelpScreen(); });
  connect(SwitchMode, &Button::Clicked, this, &LoginScreen::OnSwitchModePressed);
  connect(ShareTheApp, &Button::Clicked, this, &LoginScreen::OnShareTheAppPressed);
  connect(Questions, &Button::Clicked, this, &LoginScreen::OnQuestionsPressed);
  connect(Password, &TQ_RichInputField::onValueChanged, this, &LoginScreen::OnPasswordValueChanged);
  connect(Password, &TQ_RichInputField::onFocusEvent, this, &LoginScreen::OnPasswordFocusAction);
  connect(Password, &TQ_RichInputField::onImeActionEvent, this, &LoginScreen::OnImeAction);
  connect(ConfirmPassword, &TQ_RichInputField::onImeActionEvent, this, &LoginScreen::OnImeAction);
}

void LoginScreen::SetLocalization() {
  AppTitleText->SetText(Tr("APP_NAME"));
  Email->SetPlaceholder(Tr("LOGIN_SCREEN_EMAIL"));
  Password->SetPlaceholder(Tr("LOGIN_SCREEN_PASSWORD"));
  ConfirmPassword->SetPlaceholder(Tr("LOGIN_SCREEN_CONFIRM_PASSWORD"));
  Help->SetText(Tr("LOGIN_SCREEN_HELP"));
  RestorePassword->SetText(Tr("LOGIN_SCREEN_RESTORE"));
  ShareTheApp->SetText(Tr("LOGIN_SCREEN_SHARE_THE_APP_BUTTON"));
  Questions->SetText(Tr("LOGIN_SCREEN_QUESTIONS"));
  TosText->SetText(Tr("LOGIN_SCREEN_TERMS_OF_SERVICE"));
  _loginTitle = Tr("LOGIN_SCREEN_ALERT_LOGIN_TITLE");
  _loginFailedTitle = Tr("LOGIN_SCREEN_ALERT_LOGIN_FAILED_TITLE");
  _resetPasswordTitle = Tr("LOGIN_SCREEN_ALERT_RESET_PASSWORD_TITLE");
  _resetPasswordSuccess = Tr("LOGIN_SCREEN_ALERT_RESET_PASSWORD_SUCCESS");
  _resetEnterEmail = Tr("LOGIN_SCREEN_ALERT_RESET_ENTER_EMAIL");
  _enterCorrectEmail = Tr("LOGIN_SCREEN_ALERT_ENTER_CORRECT_EMAIL");
  _enterEmailPassword = Tr("LOGIN_SCREEN_ALERT_ENTER_EMAIL_PASSWORD");
  // The captions that depend on the mode are set there, so they need the new language too.
  UpdateControls();
}

void LoginScreen::DoPanelShown() { m_bFirstShowing = false; }

void LoginScreen::UpdateControls() {
  Login->SetText(Tr(m_bLoginMode ? "LOGIN_SCREEN_LOGIN" : "LOGIN_SCREEN_SIGNUP"));
  SwitchMode->SetText(Tr(m_bLoginMode ? "LOGIN_SCREEN_SWITCH_TO_SIGNUP" : "LOGIN_SCREEN_SWITCH_TO_LOGIN"));
  // The key on the last field submits: in login mode that is the password, in sign-up the
  // confirmation comes after it. OnImeAction ignores Next.
  Password->SetKeyboardIMEAction(m_bLoginMode ? TQ_RichInputField::KeyboardIMEAction::Done
                                              : TQ_RichInputField::KeyboardIMEAction::Next);
  ConfirmPassword->setVisible(!m_bLoginMode);
  RestorePassword->setVisible(m_bLoginMode);
  TosFader->setOpacity(m_bLoginMode ? 0 : 1);
  // An item with opacity 0 still takes taps in Qt Quick, so the hidden terms are disabled as well.
  TosFader->setEnabled(!m_bLoginMode);
  emit modeChanged();
}

void LoginScreen::OnSwitchModePressed() {
  // The email is kept for the other mode; both passwords have to be typed again.
  Password->SetText({});
  ConfirmPassword->SetText({});
  m_bLoginMode = !m_bLoginMode;
  UpdateControls();
}

// The eye inside the field takes the field's focus with it; it shows or refuses to show, and wipes nothing.
void LoginScreen::OnPasswordFocusAction(TQ_RichInputField*, bool focused) {
  // In login mode an untouched password is emptied as soon as the field gets the focus, so typing
  // starts afresh. In sign-up mode the text stays.
  if (focused && m_bLoginMode && !m_bDidChangePassword && !PasswordHidden->hasActiveFocus()) Password->SetText({});
}

// The first change to the stored password starts the field afresh, so that nobody edits or learns it. A first letter
// typed, or a password pasted, into an empty field stays.
void LoginScreen::OnPasswordValueChanged(const QString& text) {
  if (m_bDidChangePassword) return;
  // Set before the field is emptied, so a change reported by that SetText ends at the check above.
  m_bDidChangePassword = true;
  // One letter added to a stored password of 8 arrives as 9 characters and is wiped; a single
  // letter typed into an empty field has size 1 and stays.
  if (m_bHoldsStoredPassword && text.size() > 1) Password->SetText({});
}

void LoginScreen::OnTogglePasswordVisibility(bool hidden) {
  // A password that is still as Init filled it in is not shown; the toggle is put back to hidden.
  // An empty field may be switched, as there is nothing to reveal.
  if (!hidden && !Password->Text().isEmpty() && !m_bDidChangePassword) {
    PasswordHidden->Set(true, false);
    return;
  }
  Password->SetUseAsteriskChar(hidden);
  ConfirmPassword->SetUseAsteriskChar(hidden);
  PasswordHiddenOffImage->setVisible(!hidden);
}

void LoginScreen::OnImeAction(TQ_RichInputField* field, TQ_RichInputField::KeyboardIMEAction action) {
  if (action != TQ_RichInputField::KeyboardIMEAction::Done) return;
  // Done submits only from the last field of the present mode, so Done on the password during
  // sign-up does nothing.
  if ((field == Password && m_bLoginMode) || (field == ConfirmPassword && !m_bLoginMode)) OnLoginClick();
}

void LoginScreen::OnLoginClick() { m_bLoginMode ? DoLogin() : DoSignUpStep1(); }

void LoginScreen::DoLogin() {
  const QString email = Email->Text().trimmed();
  // Spaces around the password are cut here, in sign-up and in the confirmation alike. All have to
  // agree, or a password typed with a space at its end could be created but not used.
  const QString password = Password->Text().trimmed();
  // Both checks return before the loading screen is shown, so neither alert leaves it waiting.
  if (email.isEmpty() || password.isEmpty()) return ShowAlert(_loginTitle, _enterEmailPassword);
  if (!StringExt::IsValidEmail(email)) return ShowAlert(_loginTitle, _enterCorrectEmail);
  // The screen manager counts who waits, so this call needs exactly one HideLoadingScreen, in
  // whichever callback comes.
  Screens().ShowLoadingScreen();
  AuthManager::Instance().Login(email, password,
                                {this,
                                 [] {
                                   ScreenManager::Instance().HideLoadingScreen();
                                   StartUpFlow::Instance().MoveOnFlow();
                                 }},
                                {this, [this](const ErrorResponsePtr& error) {
                                   Screens().HideLoadingScreen();
                                   ShowFailure({}, error);
                                 }});
}

void LoginScreen::DoSignUpStep1() {
  const QString email = Email->Text().trimmed();
  const QString password = Password->Text().trimmed();
  const QString confirmation = ConfirmPassword->Text().trimmed();
  // The length is taken after trimming, so spaces at the ends don't count towards
  // kShortestPassword. An empty or malformed email and a short password share one alert.
  if (email.isEmpty() || !StringExt::IsValidEmail(email) || password.size() < kShortestPassword) {
    return ShowAlert(Tr("LOGIN_SCREEN_SIGNUP_ALERT"), Tr("LOGIN_SCREEN_ALERT_SIGNUP_BAD_CREDENTIALS"));
  }
  if (confirmation.isEmpty() || confirmation != password) {
    return ShowAlert(Tr("LOGIN_SCREEN_SIGNUP_ALERT"), Tr("LOGIN_SCREEN_ALERT_SIGNUP_PASSWORDS_DONT_MATCH"));
  }
  auto question = std::make_shared<AlertConfirmationScreenSettings>();
  question->Title = Tr("LOGIN_SCREEN_CONFIRM_EMAIL_TITLE");
  question->Question = Tr("LOGIN_SCREEN_CONFIRM_EMAIL_MESSAGE", email);
  question->ConfirmAction = {this, [this] { DoSignUpStep2(); }};
  Screens().ShowAlert(question);
}

// Reads the fields again instead of getting them from step 1, and repeats none of its checks, so
// it has to be reached through them.
void LoginScreen::DoSignUpStep2() {
  Screens().ShowLoadingScreen();
  AuthManager::Instance().SignUp(Email->Text().trimmed(), Password->Text().trimmed(),
                                 {this,
                                  [] {
                                    // The options are written only after the sign-up has
                                    // succeeded, so a failed one leaves them as they were. They
                                    // come before MoveOnFlow, so the next steps find them set.
                                    Settings().SetIsPasscodeEnable(true);
                                    Settings().SetIsHideParentalControls(false);
                                    Settings().ResetReminderOptions();
                                    ScreenManager::Instance().HideLoadingScreen();
                                    StartUpFlow::Instance().MoveOnFlow();
                                  }},
                                 {this, [this](const ErrorResponsePtr& error) {
                                    Screens().HideLoadingScreen();
                                    ShowFailure("LOGIN_SCREEN_SIGNUP_FAILED", error);
                                  }});
}

void LoginScreen::OnRestoreClick() {
  const QString email = Email->Text().trimmed();
  if (email.isEmpty()) return ShowAlert(_resetPasswordTitle, _resetEnterEmail);
  if (!StringExt::IsValidEmail(email)) return ShowAlert(_resetPasswordTitle, _enterCorrectEmail);
  Screens().ShowLoadingScreen();
  AuthManager::Instance().RestorePassword(email,
                                          {this,
                                           [this] {
                                             Screens().HideLoadingScreen();
                                             ShowAlert(_resetPasswordTitle, _resetPasswordSuccess);
                                           }},
                                          {this, [this](const ErrorResponsePtr& error) {
                                             Screens().HideLoadingScreen();
                                             ShowFailure("LOGIN_SCREEN_ALERT_PASSWORD_RESET_FAILED", error);
                                           }});
}

void LoginScreen::ShowFailure(const QString& titleKey, const ErrorResponsePtr& error) {
  // A null error is allowed and gives an alert with a title and an empty message.
  if (error) error->MarkErrorAsHandled();
  const QString message = error ? error->GetErrorMessage() : QString();
  ShowAlert(titleKey.isEmpty() ? _loginFailedTitle : Tr(titleKey), message);
}

void LoginScreen::OnShareTheAppPressed() {
  auto alert = std::make_shared<AlertScreenSettings>();
  alert->Title = Tr("LOGIN_SCREEN_ALERT_SHARE_THE_APP_TITLE");
  alert->Text = Tr("LOGIN_SCREEN_ALERT_SHARE_THE_APP_MESSAGE");
  alert->AlignTextLeft = true;
  Screens().ShowAlert(alert);
}

void LoginScreen::OnQuestionsPressed() {
  auto settings = std::make_shared<FeedbackScreenSettings>();
  settings->Context = FeedbackScreenSettings::ContextType::QUESTION;
  settings->ShowBackButton = true;
  Screens().ShowScreenFullScreen(PanelScreens::FeedbackSendMessage, ShowType::Right, true, settings);
}

// A device that has never signed in is greeted before it is told about the form.
std::vector<HelpInfo> LoginScreen::GetHelpInfos() {
  const HelpInfo showPassword =
      HelpInfo::MakeWhitened(PasswordHidden, Tr("LOGIN_SCREEN_HELP_SHOW_PASSWORD"), HelpInfoType::ARROW_UP);
  // The overlay shows the entries in this order, with the web links first and the sharing and
  // questions buttons last. Login mode gives 7 entries, sign-up and the greeting 6 each.
  std::vector<HelpInfo> entries{HelpInfo::MakeWebHelpLinks(this, Tr("LOGIN_SCREEN_MORE_HELP_LINKS"))};
  if (!m_bFirstShowing || Settings().HasEverLoggedIn()) {
    if (m_bLoginMode) {
      entries.push_back(HelpInfo::Make(FieldsPanel, Tr("LOGIN_SCREEN_HELP_LOGIN"), HelpInfoType::ARROW_DOWN));
      entries.push_back(showPassword);
      entries.push_back(HelpInfo::Make(RestorePassword, Tr("LOGIN_SCREEN_HELP_RESET_PASSWORD"), HelpInfoType::ARROW_UP)
                            .ExtraWhitenText());
      entries.push_back(HelpInfo::MakeWhitened(SwitchMode, Tr("LOGIN_SCREEN_HELP_SWITCH_TO_CREATE_ACCOUNT"),
                                               HelpInfoType::ARROW_DOWN));
    } else {
      entries.push_back(HelpInfo::Make(FieldsPanel, Tr("LOGIN_SCREEN_HELP_CREATE_ACCOUNT"), HelpInfoType::ARROW_UP));
      entries.push_back(showPassword);
      entries.push_back(HelpInfo::MakeWhitened(SwitchMode, Tr("LOGIN_SCREEN_HELP_SWITCH_TO_LOGIN_EXISTING"),
                                               HelpInfoType::ARROW_DOWN));
    }
  } else {
    // The screen itself is the view, because the overlay skips entries whose view is null or
    // hidden, even for plain text.
    entries.push_back(HelpInfo::Make(this, Tr("LOGIN_SCREEN_HELP_GET_STARTED"), HelpInfoType::TEXT_ONLY));
    entries.push_back(showPassword);
    entries.push_back(
        HelpInfo::MakeWhitened(SwitchMode, Tr("LOGIN_SCREEN_HELP_SWITCH_TO_LOGIN_EXISTING"), HelpInfoType::ARROW_DOWN));
  }
  entries.push_back(
      HelpInfo::MakeWhitened(ShareTheApp, Tr("LOGIN_SCREEN_HELP_SHARE_THE_APP"), HelpInfoType::ARROW_DOWN));
  entries.push_back(HelpInfo::MakeWhitened(Questions, Tr("LOGIN_SCREEN_HELP_QUESTIONS"), HelpInfoType::ARROW_DOWN));
  return entries;
}

void LoginScreen::OnLinkClicked(Label*, const QString& linkId) {
  const QString site = "https://" + Platform::Instance().options.webHost;
  // Only these two ids open a page; a link with another id does nothing.
  if (linkId == "TOS") ShowWebView(site + "/TOS.html");
  if (linkId == "PRP") ShowWebView(site + "/Privacy_Policy.html");
}

}  // namespace kelvo
