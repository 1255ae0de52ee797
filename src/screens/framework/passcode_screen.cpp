/*
 * Drives a keypad screen from its opening to a single report to its opener. Digits go through
 * Passcode, whose completion comes back to OnCompleteEnter; SetOutcome judges the code and keeps
 * an accepted one in m_finish_code, and Finish, run after the fade-out, reads that field to choose
 * between failure, success and an offer of biometrics. A biometric check can replace typing and
 * joins the same path at SetOutcome. Setup has to come before DoPanelShowing, which reads the type
 * and picks between check and keypad. m_takingInput gates the user's input, and m_reported holds
 * the two exits to one report.
 */
#include "screens/framework/passcode_screen.h"

#include <QKeyEvent>
#include <cmath>
#include <numbers>

#include "controls/tq_tween.h"
#include "core/local_data_keeper.h"
#include "core/profile_manager.h"
#include "core/tq_biometrics.h"
#include "platform/text_table.h"
#include "screens/framework/screen_manager.h"
#include "service/error_response.h"

namespace kelvo {
namespace {

using AuthType = TQBiometrics::AuthType;
using AvailableType = TQBiometrics::AvailableType;

constexpr double kShakeTime = 0.45;
constexpr double kShakeWidth = 40;
// One swing lasts 0.45 / 4 = 0.1125 seconds.
constexpr int kShakeSwings = 4;

LocalDataKeeper& Settings() { return LocalDataKeeper::Instance(); }

// Empty when there is no profile manager or no current user, so a caller must rule out an empty
// code before comparing.
QString AdminPin() {
  const UserProfilePtr profile = ProfileManager::HasInstance() ? ProfileManager::Instance().CurrentUser() : nullptr;
  return profile ? profile->adminpin : QString();
}

AvailableType Biometrics() {
  return TQBiometrics::HasInstance() ? TQBiometrics::Instance().Available() : AvailableType::None;
}

// The digit that a letter stands for on a phone's keypad.
std::optional<int> DigitOfLetter(int key) {
  // One digit for each letter from A to Z: S is at index 18, which holds '7', so it types 7.
  static constexpr char kDigits[] = "22233344455566677778889999";
  if (key < Qt::Key_A || key > Qt::Key_Z) return std::nullopt;
  return kDigits[key - Qt::Key_A] - '0';
}

// A one-button alert that may run something when it is accepted.
void ShowMessage(const QString& title, const QString& text, Callback<> accept = {}) {
  auto alert = std::make_shared<AlertScreenSettings>();
  alert->Title = title;
  alert->Text = text;
  alert->AcceptAction = std::move(accept);
  ScreenManager::Instance().ShowAlert(alert);
}

}  // namespace

PasscodeScreen::PasscodeScreen(QQuickItem* parent) : BaseScreen(parent) {}

// Handler numbers start at 1, so the initial 0 removes nothing if OnStart did not run.
PasscodeScreen::~PasscodeScreen() { _passcode.RemoveEnterCompleteHandler(m_completeHandler); }

void PasscodeScreen::Init() {
  for (int digit = 0; digit < DigitKeys.size(); ++digit) {
    connect(DigitKeys[digit], &Button::Clicked, this, [this, digit] { SetNumber(digit); });
  }
  connect(DeleteKey, &Button::Clicked, this, &PasscodeScreen::Backspace);
  connect(CancelBtn, &Button::Clicked, this, &PasscodeScreen::Cancel);
  connect(Forgot, &Button::Clicked, this, &PasscodeScreen::PressedForgotPasscode);
  connect(RetryBiometric, &Button::Clicked, this, &PasscodeScreen::PressedRetryBiometric);
}

void PasscodeScreen::Setup(const ScreenSettingsPtr& settings) {
  const auto record = std::dynamic_pointer_cast<PasscodeScreenSettings>(settings);
  // Settings of another kind leave the defaults: a new parental passcode, with no child and no
  // actions.
  if (!record) return;
  _passcodeType = record->Type;
  _childPin = record->ChildPin;
  _childName = record->ChildName;
  m_childPK = record->ChildPK;
  _extraMessage = record->ExtraMessage;
  _successAction = record->SuccessAction;
  _failureAction = record->FailureAction;
}

void PasscodeScreen::OnStart() {
  m_finish_code.clear();
  m_completeHandler = _passcode.AddEnterCompleteHandler([this](const QString& code) { OnCompleteEnter(code); });
}

void PasscodeScreen::SetLocalization() {
  _messageCreateParental = Tr("PASSCODE_SCREEN_CREATE_PARENTAL");
  _messageVerifyParental = Tr("PASSCODE_SCREEN_VERIFY_PARENTAL");
  _messageEnterParental = Tr("PASSCODE_SCREEN_ENTER_PARENTAL");
  _messageCreatePasscode = Tr("PASSCODE_SCREEN_CREATE_PASSCODE");
  _messageVerifyPasscode = Tr("PASSCODE_SCREEN_VERIFY_PASSCODE");
  _messageEnterParentaOrChild = Tr("PASSCODE_SCREEN_ENTER_PARENTAL_OR_CHILD");
  _messageSuccessInfo = Tr("PASSCODE_SCREEN_SUCCESS_INFO");
  _messageSuccessState = Tr("PASSCODE_SCREEN_SUCCESS_STATE");
  _messageAccessDenied = Tr("PASSCODE_SCREEN_ACCESS_DENIED");
  _messageDoNotMatch = Tr("PASSCODE_SCREEN_DO_NOT_MATCH");
  _messageThisChild = Tr("PASSCODE_SCREEN_THIS_CHILD");
  Forgot->SetText(Tr("PASSCODE_SCREEN_FORGOT"));
  RetryBiometric->SetText(Tr("PASSCODE_RETRY_BIOMETRIC_ID"));
  CancelBtn->SetText(Tr("COMMON_CANCEL"));
  // The instruction follows the language, but an outcome on show stays.
  if (m_takingInput) SetTitle();
}

void PasscodeScreen::DoPanelShowing() {
  // Only the first showing prepares the screen; a repeat would clear typed digits and drop the
  // keypad again.
  if (std::exchange(m_shown_once, true)) return;
  Code->setVisible(false);
  State->setVisible(false);
  RetryBiometric->setVisible(false);
  BackFader->setOpacity(0);
  PasscodeDisplayFader->setOpacity(0);
  // The keypad starts below its place, at 800 for a height of 600, and ShowForTyping slides it up
  // to 0.
  Numpad->setY(Numpad->height() + kNumpadDrop);
  // Has to precede RefreshMarks, which reads the position and the step to choose the title.
  _passcode.SetType(_passcodeType);
  State->SetText({});
  Extra->SetTextOrHide(EscapeMarkup(_extraMessage));
  RefreshMarks();
  // A check that has started leaves the keypad down and input off until OnBiometricResult decides.
  if (!DoBiometricAuth()) ShowForTyping();
}

// Keys go to the focused item and then up to its parents, so the screen hears those that its buttons leave.
void PasscodeScreen::DoPanelShown() { forceActiveFocus(); }

bool PasscodeScreen::TakesInput() const {
  const ScreenVisibilityState state = VisibilityState();
  // The flag says whether the passcode can take a digit, the other conditions whether the user can
  // reach the keypad.
  return m_takingInput && (state == ScreenVisibilityState::Showing || state == ScreenVisibilityState::Shown) &&
         !InputBlocker::Covers(Numpad);
}

void PasscodeScreen::SetNumber(int digit) {
  if (!TakesInput() || digit < 0 || digit > 9) return;
  PlayTap();
  // The last digit calls OnCompleteEnter from inside this call, which turns input off before the
  // marks are refreshed; the position stays at 4, so the last mark still shows.
  _passcode.SetNumber(digit);
  RefreshMarks();
}

void PasscodeScreen::Backspace() {
  if (!TakesInput()) return;
  PlayTap();
  _passcode.DeleteLastNumber();
  RefreshMarks();
}

void PasscodeScreen::keyPressEvent(QKeyEvent* event) {
  // A held key types one digit, and an ignored event goes on to the parent item.
  if (event->isAutoRepeat() || !TakesInput()) return event->ignore();
  const int key = event->key();
  if (key >= Qt::Key_0 && key <= Qt::Key_9) {
    SetNumber(key - Qt::Key_0);
  } else if (const std::optional<int> digit = DigitOfLetter(key)) {
    SetNumber(*digit);
  } else if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
    Backspace();
  } else if (key == Qt::Key_Escape) {
    Cancel();
  } else {
    return event->ignore();
  }
  event->accept();
}

void PasscodeScreen::PlayTap() {
  if (!LocalDataKeeper::HasInstance() || !Settings().IsSoundEffectsEnable() || !AudioPlayer::HasInstance()) return;
  if (!m_tapSound) m_tapSound = AudioClip::FromFile(":/assets/sounds/step_soft.wav");
  AudioPlayer::Instance().Play(m_tapSound);
}

void PasscodeScreen::RefreshMarks() {
  const int position = _passcode.CountSetupNumber();
  for (int index = 0; index < DigitMarks.size(); ++index) DigitMarks[index]->setOpacity(index < position ? 1 : 0);
  // Position 0 comes at the start, after the first typing of a new code and when the digits are
  // deleted, so this is where the title follows the step.
  if (position == 0) SetTitle();
}

QString PasscodeScreen::ChildNameMarkup() const {
  // The name is put into a label's markup text, where an angle bracket in it could otherwise be
  // read as part of a tag.
  return EscapeMarkup(_childName.isEmpty() ? _messageThisChild : _childName);
}

void PasscodeScreen::SetTitle() {
  const bool first = _passcode.IsFirstState();
  switch (_passcodeType) {
    case PasscodeType::Create: Info->SetText(first ? _messageCreateParental : _messageVerifyParental); break;
    case PasscodeType::Enter: Info->SetText(_messageEnterParental); break;
    case PasscodeType::CreateChild:
      Info->SetText(FillPlaceholders(first ? _messageCreatePasscode : _messageVerifyPasscode, {ChildNameMarkup()}));
      break;
    case PasscodeType::EnterChild:
      Info->SetText(FillPlaceholders(_messageEnterParentaOrChild, {ChildNameMarkup()}));
      break;
  }
  Forgot->setVisible(_passcodeType == PasscodeType::Enter || _passcodeType == PasscodeType::EnterChild);
}

void PasscodeScreen::SetDisplayActive(bool active) {
  BackFader->setVisible(active);
  PasscodeDisplayFader->setVisible(active);
}

// One tween on PasscodeDisplayFader moves both faders, so removing its tweens first keeps two
// fades from fighting over the opacity. Going from 0.4 to 1, p at 0.5 gives 0.4 + 0.6 * 0.5 = 0.7.
// The guarded pointers turn null if the items are destroyed while the tween runs.
void PasscodeScreen::FadeDisplay(double from, double to, std::function<void()> then) {
  SetDisplayActive(true);
  TQTween::RemoveAll(PasscodeDisplayFader);
  const QPointer<QQuickItem> back = BackFader;
  const QPointer<QQuickItem> display = PasscodeDisplayFader;
  const auto set = [back, display](double opacity) {
    if (back) back->setOpacity(opacity);
    if (display) display->setOpacity(opacity);
  };
  set(from);
  TQTween::Tween(PasscodeDisplayFader, 0, kFadeTime)
      .OnUpdate([set, from, to](double p) { set(from + (to - from) * p); })
      .OnComplete([set, to, then] {
        set(to);
        // Runs after the end value is set, so a chained fade starts from a settled display.
        if (then) then();
      });
}

void PasscodeScreen::ShowForTyping() {
  Code->setVisible(true);
  PasscodeDisplay->setEnabled(true);
  Numpad->setEnabled(true);
  // Input is on before the slide starts, so digits typed during it count.
  m_takingInput = true;
  forceActiveFocus();
  // A retried check that fails comes here with the display already up, and nothing has to move.
  if (PasscodeDisplayFader->isVisible() && PasscodeDisplayFader->opacity() >= 1 && Numpad->y() == 0) return;
  FadeDisplay(PasscodeDisplayFader->opacity(), 1, {});
  TQTween::RemoveAll(Numpad);
  const QPointer<QQuickItem> numpad = Numpad;
  const double from = Numpad->y();
  TQTween::Tween(Numpad, 0, kFadeTime)
      .OnUpdate([numpad, from](double p) {
        // From 800, p at 0.25 puts the keypad at 600.
        if (numpad) numpad->setY(from * (1 - p));
      })
      .OnComplete([numpad] {
        if (numpad) numpad->setY(0);
      });
}

void PasscodeScreen::LowerNumpad() {
  // A keypad that still waits below, as when a check succeeds at opening, has nowhere to go.
  if (Numpad->y() > 0) return;
  TQTween::RemoveAll(Numpad);
  const QPointer<QQuickItem> numpad = Numpad;
  const double to = Numpad->height() + kNumpadDrop;
  TQTween::Tween(Numpad, 0, kFadeTime)
      .OnUpdate([numpad, to](double p) {
        if (numpad) numpad->setY(to * p);
      })
      .OnComplete([numpad, to] {
        if (numpad) numpad->setY(to);
      });
}

// A small sideways wobble that dies away, as a head shakes No.
void PasscodeScreen::Shake() {
  TQTween::RemoveAll(Shaker);
  const QPointer<QQuickItem> shaker = Shaker;
  TQTween::Tween(Shaker, 0, kShakeTime)
      .EaseFunc(TQTween::Ease::linear)
      .OnUpdate([shaker](double p) {
        // The sine makes four full swings and 1 - p shrinks them: at p = 1/16 the first swing
        // reaches 40 * 1 * 15/16 = 37.5. Linear easing keeps the swings equally long.
        if (shaker) shaker->setX(kShakeWidth * std::sin(p * kShakeSwings * 2 * std::numbers::pi) * (1 - p));
      })
      .OnComplete([shaker] {
        if (shaker) shaker->setX(0);
      });
}

void PasscodeScreen::OnCompleteEnter(const QString& code) {
  // Goes off at once, so that no fifth digit or Cancel slips in during the pause; Passcode itself
  // would go on taking digits.
  m_takingInput = false;
  PasscodeDisplay->setEnabled(false);
  Numpad->setEnabled(false);
  FrameLoop::Instance().After(kResultDelay, this, [this, code] { ShowResult(code); });
}

bool PasscodeScreen::SetOutcome(const QString& code) {
  const bool creating = _passcodeType == PasscodeType::Create || _passcodeType == PasscodeType::CreateChild;
  QString info;
  QString state;
  // An empty m_finish_code means refusal to m_outcome, to the return value and to Finish, so an
  // earlier code has to go first.
  m_finish_code.clear();
  if (creating) {
    info = code.isEmpty() ? _messageDoNotMatch : Tr("PASSCODE_SCREEN_CREATED_INFO");
    m_finish_code = code;
  } else if (!code.isEmpty() && code == AdminPin()) {
    // The parental code is tested before the child's, so it is accepted at a child's prompt too.
    // The test for an empty code keeps a missing admin pin from matching.
    info = _messageSuccessInfo;
    state = _messageSuccessState;
    m_finish_code = code;
  } else if (_passcodeType == PasscodeType::EnterChild && !code.isEmpty() && code == _childPin) {
    // The child's code counts for EnterChild alone; with Enter it is refused unless it equals the
    // parental code.
    info = Tr("PASSCODE_SCREEN_CHILD_SUCCESS_INFO");
    m_finish_code = code;
  } else {
    info = _messageAccessDenied;
  }
  Info->SetText(info);
  State->SetText(state);
  m_outcome = m_finish_code.isEmpty() ? 2 : 1;
  emit outcomeChanged();
  return !m_finish_code.isEmpty();
}

// From the last digit to Finish it takes 0.4 + 1.0 + 0.5 = 1.9 seconds. A refused code closes the
// screen as well, so another try means opening it again.
void PasscodeScreen::ShowResult(const QString& code) {
  Code->setVisible(false);
  Forgot->setVisible(false);
  Extra->setVisible(false);
  State->setVisible(true);
  if (!SetOutcome(code)) Shake();
  LowerNumpad();
  FrameLoop::Instance().After(kResultHold, this, [this] {
    FadeDisplay(1, 0, [this] {
      SetDisplayActive(false);
      Finish();
    });
  });
}

void PasscodeScreen::Cancel() {
  if (!TakesInput()) return;
  PlayTap();
  m_takingInput = false;
  PasscodeDisplay->setEnabled(false);
  Numpad->setEnabled(false);
  // With no code, Finish takes the failure exit, so a cancel and a wrong code look alike to the
  // opener.
  m_finish_code.clear();
  LowerNumpad();
  FadeDisplay(PasscodeDisplayFader->opacity(), 0, [this] {
    SetDisplayActive(false);
    Finish();
  });
}

void PasscodeScreen::Finish() {
  if (m_finish_code.isEmpty()) return ExitWithFailure();
  if (Biometrics() == AvailableType::None) return ExitWithFinishCode();
  LocalDataKeeper& settings = Settings();
  // Parental and child checks share this test: when either is on, no offer is made.
  const bool biometricsInUse = settings.IsPasscodeBiometricEnable() || settings.ChildPasscodeBiometricPK() > 0;
  if (_passcodeType == PasscodeType::Create || m_finish_code == AdminPin()) {
    if (biometricsInUse) return ExitWithFinishCode();
    return OfferBiometrics(EnabledBiometricType::Parental);
  }
  if (_passcodeType == PasscodeType::CreateChild || m_finish_code == _childPin) {
    // Without a positive m_childPK there is no child to register the check for.
    if (biometricsInUse || m_childPK <= 0) return ExitWithFinishCode();
    return OfferBiometrics(EnabledBiometricType::Child);
  }
  ExitWithFinishCode();
}

void PasscodeScreen::ExitWithFinishCode() {
  // The exchange sets the flag and tells whether it was set already; ExitWithFailure uses the same
  // flag, so the exit that comes first wins.
  if (std::exchange(m_reported, true)) return;
  // The closure owns copies of the action and the code, so it does not read this screen's fields
  // once the panel is popped.
  const Callback<const QString&> success = _successAction;
  const QString code = m_finish_code;
  PopPanel(false, [success, code] { success(code); });
}

void PasscodeScreen::ExitWithFailure() {
  if (std::exchange(m_reported, true)) return;
  PopPanel(false, _failureAction);
}

void PasscodeScreen::OfferBiometrics(EnabledBiometricType type) {
  const bool parental = type == EnabledBiometricType::Parental;
  auto question = std::make_shared<AlertConfirmationScreenSettings>();
  question->Title = Tr("PASSCODE_ENABLE_BIOMETRIC_AUTH");
  const QString name = _childName.isEmpty() ? _messageThisChild : _childName;
  switch (Biometrics()) {
    case AvailableType::FaceID:
      question->Question = parental ? Tr("PASSCODE_ENABLE_FACE_ID_PARENTAL_QUESTION")
                                    : Tr("PASSCODE_ENABLE_FACE_ID_CHILD_QUESTION", name);
      break;
    case AvailableType::TouchID:
      question->Question = parental ? Tr("PASSCODE_ENABLE_TOUCH_ID_PARENTAL_QUESTION")
                                    : Tr("PASSCODE_ENABLE_TOUCH_ID_CHILD_QUESTION", name);
      break;
    case AvailableType::BiometricID:
      question->Question = parental ? Tr("PASSCODE_ENABLE_BIOMETRIC_PARENTAL_QUESTION")
                                    : Tr("PASSCODE_ENABLE_BIOMETRIC_CHILD_QUESTION", name);
      break;
    case AvailableType::None: break;
  }
  question->DontShowAgainKey = static_cast<int>(parental ? DontShowAgainKey::USE_BIOMETRIC_FOR_PARENTAL_PASSCODE
                                                         : DontShowAgainKey::USE_BIOMETRIC_FOR_CHILD_PASSCODE);
  question->ConfirmAction = {this, [this, type] { SwitchOnBiometrics(type); }};
  // The code was accepted before the question, so a No still reports success.
  question->AbortAction = {this, [this] { ExitWithFinishCode(); }};
  Screens().ShowAlert(question);
}

void PasscodeScreen::SwitchOnBiometrics(EnabledBiometricType type) {
  // Set before the check starts: it lets DoBiometricAuth pass over the saved settings, which are
  // still off here, and tells OnBiometricResult what to save.
  m_just_enabled_biometric_type = type;
  if (!DoBiometricAuth()) ExitWithFinishCode();
}

// True means that a check was started and its answer will come to OnBiometricResult; false leaves
// the next step to the caller.
bool PasscodeScreen::DoBiometricAuth() {
  RetryBiometric->setVisible(false);
  if (_passcodeType != PasscodeType::Enter && _passcodeType != PasscodeType::EnterChild) return false;
  if (!TQBiometrics::HasInstance()) return false;
  if (m_just_enabled_biometric_type == EnabledBiometricType::None) {
    const int registered = Settings().ChildPasscodeBiometricPK();
    // One child at a time holds the check: with 12 registered, a screen for child 7 falls back to
    // typing.
    if (registered > 0 && registered != m_childPK) return false;
    if (!Settings().IsPasscodeBiometricEnable() && registered <= 0) return false;
  }
  TQBiometrics::Instance().DoAuthenticate(Tr("PASSCODE_BIOMETRIC_AUTH_TITLE"), {}, Tr("PASSCODE_BIOMETRIC_AUTH_REASON"),
                                          Tr("COMMON_CANCEL"),
                                          {this, [this](AuthType result) { OnBiometricResult(result); }});
  return true;
}

void PasscodeScreen::OnBiometricResult(AuthType result) {
  const bool switchingOn = m_just_enabled_biometric_type != EnabledBiometricType::None;
  if (result == AuthType::Success) {
    // The settings change after a successful check, not on the user's Yes alone.
    if (m_just_enabled_biometric_type == EnabledBiometricType::Child) Settings().SetChildPasscodeBiometricPK(m_childPK);
    if (m_just_enabled_biometric_type == EnabledBiometricType::Parental) Settings().SetIsPasscodeBiometricEnable(true);
    // The parental check serves a child's prompt too, by reporting the parental code as though it
    // had been typed.
    if (Settings().IsPasscodeBiometricEnable()) return ShowResultBiometricSuccess(AdminPin());
    if (_passcodeType == PasscodeType::EnterChild && m_childPK > 0 &&
        Settings().ChildPasscodeBiometricPK() == m_childPK) {
      return ShowResultBiometricSuccess(_childPin);
    }
    // The code was accepted already; the keypad would have nothing left to take.
    if (switchingOn) return ExitWithFinishCode();
    return ShowForTyping();
  }
  if (switchingOn) {
    // Whatever went wrong, the typed code stands: the check simply stays off.
    m_just_enabled_biometric_type = EnabledBiometricType::None;
    return ExitWithFinishCode();
  }
  ShowForTyping();
  // DoBiometricAuth hides this button whenever it is called, so a failed check has to show it
  // again.
  RetryBiometric->setVisible(true);
}

void PasscodeScreen::PressedRetryBiometric() {
  if (!TakesInput()) return;
  // The result can be ignored: if no check starts, the keypad is already up for typing.
  DoBiometricAuth();
}

void PasscodeScreen::ShowResultBiometricSuccess(const QString& code) {
  m_takingInput = false;
  Code->setVisible(false);
  Forgot->setVisible(false);
  Extra->setVisible(false);
  State->setVisible(true);
  PasscodeDisplay->setEnabled(false);
  Numpad->setEnabled(false);
  // The stored code is judged like a typed one, so an empty one is refused here too.
  SetOutcome(code);
  LowerNumpad();
  const auto fadeOut = [this] {
    FadeDisplay(1, 0, [this] {
      SetDisplayActive(false);
      Finish();
    });
  };
  // After a Yes to the offer the display has already faded out, so it first fades in with the
  // outcome. After a retry from the keypad it is still up and just fades out.
  const bool showing = PasscodeDisplayFader->isVisible() && PasscodeDisplayFader->opacity() >= 0.5;
  if (showing) return fadeOut();
  FadeDisplay(PasscodeDisplayFader->opacity(), 1, fadeOut);
}

void PasscodeScreen::PressedForgotPasscode() {
  if (!TakesInput()) return;
  // Cancel only starts the fade, so the opener hears of a failure about 0.5 seconds later,
  // whatever the password check brings.
  Cancel();
  auto verify = std::make_shared<PasswordVerifyScreenSettings>();
  verify->Title = Tr("PASSWORD_VERIFY_SCREEN_TITLE");
  verify->Message = Tr("PASSWORD_VERIFY_SCREEN_MESSAGE");
  // This screen is gone by the time the answer comes, so the manager hears it.
  ScreenManager* screens = &Screens();
  verify->ResultAction = {
      screens, [screens](bool verified) {
        if (!verified) return ShowMessage(Tr("PASSCODE_SCREEN_WRONG_PASSWORD"), {});
        screens->ShowLoadingScreen();
        ProfileManager::Instance().SendPasscodeEmail(
            {screens,
             [screens] {
               screens->HideLoadingScreen();
               ShowMessage(Tr("PASSCODE_SCREEN_PASSCODE_EMAIL_TITLE"), Tr("PASSCODE_SCREEN_PASSCODE_EMAIL_MESSAGE"));
             }},
            {screens, [screens](const ErrorResponsePtr& error) {
               screens->HideLoadingScreen();
               // The error is marked as handled when the message is accepted, not when it is
               // shown.
               ShowMessage(Tr("COMMON_FAILED_TO_SEND"), error ? error->GetErrorMessage() : QString(), [error] {
                 if (error) error->FinishedHandlingError();
               });
             }});
      }};
  Screens().ShowScreenFullScreen(PanelScreens::PasswordVerify, ShowType::Over, false, verify);
}

}  // namespace kelvo
