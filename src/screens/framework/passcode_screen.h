#pragma once

#include <QQmlListProperty>

#include "controls/button.h"
#include "controls/label.h"
#include "core/tq_biometrics.h"
#include "platform/audio.h"
#include "screens/framework/base_screen.h"
#include "screens/framework/passcode.h"

namespace kelvo {

// The full-screen keypad through which a four-digit passcode is entered or made: the family's parental passcode or a
// child's. It checks an entered code itself, shows the outcome for a moment, closes and tells its opener the code or
// the failure, once. Where the phone has a face or fingerprint check, that may stand in for one passcode, and the
// screen offers to switch it on after a right code. It neither saves a code nor opens the parental lock: its openers
// do that with what it reports.
class PasscodeScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(PasscodeScreenBase)
  Q_PROPERTY(QQuickItem* back MEMBER Back REQUIRED)
  Q_PROPERTY(QQuickItem* backFader MEMBER BackFader REQUIRED)
  Q_PROPERTY(QQuickItem* passcodeDisplay MEMBER PasscodeDisplay REQUIRED)
  Q_PROPERTY(QQuickItem* passcodeDisplayFader MEMBER PasscodeDisplayFader REQUIRED)
  // The part of the display that shakes at a wrong code.
  Q_PROPERTY(QQuickItem* shaker MEMBER Shaker REQUIRED)
  Q_PROPERTY(kelvo::Button* forgot MEMBER Forgot REQUIRED)
  Q_PROPERTY(kelvo::Button* retryBiometric MEMBER RetryBiometric REQUIRED)
  Q_PROPERTY(QQuickItem* numpad MEMBER Numpad REQUIRED)
  Q_PROPERTY(kelvo::Button* cancelBtn MEMBER CancelBtn REQUIRED)
  // The keys of the digits 0 to 9, in that order, and the one that deletes.
  Q_PROPERTY(QQmlListProperty<kelvo::Button> digitKeys READ DigitKeysList)
  Q_PROPERTY(kelvo::Button* deleteKey MEMBER DeleteKey REQUIRED)
  Q_PROPERTY(QQuickItem* code MEMBER Code REQUIRED)
  Q_PROPERTY(QQmlListProperty<QQuickItem> digitMarks READ DigitMarksList)
  Q_PROPERTY(kelvo::Label* info MEMBER Info REQUIRED)
  Q_PROPERTY(kelvo::Label* state MEMBER State REQUIRED)
  Q_PROPERTY(kelvo::Label* extra MEMBER Extra REQUIRED)
  // For the look of the outcome: 0 while typing, 1 for a code taken, 2 for one refused.
  Q_PROPERTY(int outcome READ Outcome NOTIFY outcomeChanged)

 public:
  using PasscodeType = PasscodeScreenSettings::PasscodeType;
  enum class EnabledBiometricType { None = 0, Parental = 1, Child = 2 };

  // The pause between the last digit and the outcome, how long the outcome stays, and the slides and fades.
  static constexpr double kResultDelay = 0.4;
  static constexpr double kResultHold = 1.0;
  static constexpr double kFadeTime = 0.5;
  // How far below its place the keypad waits.
  static constexpr double kNumpadDrop = 200;

  explicit PasscodeScreen(QQuickItem* parent = nullptr);
  ~PasscodeScreen() override;

  PanelScreens ScreenType() const override { return PanelScreens::PasscodeEntry; }

  Q_INVOKABLE void SetNumber(int digit);
  Q_INVOKABLE void Backspace();
  Q_INVOKABLE void Cancel();
  Q_INVOKABLE void PressedForgotPasscode();
  Q_INVOKABLE void PressedRetryBiometric();

  // Whether taps and keys reach the keypad now.
  bool TakesInput() const;
  int Outcome() const { return m_outcome; }

  QQuickItem* Back = nullptr;
  QQuickItem* BackFader = nullptr;
  QQuickItem* PasscodeDisplay = nullptr;
  QQuickItem* PasscodeDisplayFader = nullptr;
  QQuickItem* Shaker = nullptr;
  Button* Forgot = nullptr;
  Button* RetryBiometric = nullptr;
  QQuickItem* Numpad = nullptr;
  Button* CancelBtn = nullptr;
  QList<Button*> DigitKeys;
  Button* DeleteKey = nullptr;
  QQuickItem* Code = nullptr;
  QList<QQuickItem*> DigitMarks;
  Label* Info = nullptr;
  Label* State = nullptr;
  Label* Extra = nullptr;

 signals:
  void outcomeChanged();

 protected:
  void Init() override;
  void Setup(const ScreenSettingsPtr& settings) override;
  void OnStart() override;
  void SetLocalization() override;
  void DoPanelShowing() override;
  void DoPanelShown() override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QQmlListProperty<QQuickItem> DigitMarksList() { return {this, &DigitMarks}; }
  QQmlListProperty<Button> DigitKeysList() { return {this, &DigitKeys}; }

  void PlayTap();
  void RefreshMarks();
  void SetTitle();
  QString ChildNameMarkup() const;
  void ShowForTyping();
  void SetDisplayActive(bool active);
  void FadeDisplay(double from, double to, std::function<void()> then);
  void LowerNumpad();
  void Shake();

  void OnCompleteEnter(const QString& code);
  void ShowResult(const QString& code);
  // Sets the outcome's texts and the code to report.
  bool SetOutcome(const QString& code);
  void Finish();
  void ExitWithFinishCode();
  void ExitWithFailure();
  void OfferBiometrics(EnabledBiometricType type);
  void SwitchOnBiometrics(EnabledBiometricType type);
  bool DoBiometricAuth();
  void OnBiometricResult(TQBiometrics::AuthType result);
  void ShowResultBiometricSuccess(const QString& code);

  bool m_shown_once = false;
  EnabledBiometricType m_just_enabled_biometric_type = EnabledBiometricType::None;
  // Digits and keys count only while this is set: not before the keypad shows, nor once a code is complete.
  bool m_takingInput = false;
  bool m_finishing = false;
  bool m_reported = false;
  int m_outcome = 0;

  QString _messageCreateParental;
  QString _messageVerifyParental;
  QString _messageEnterParental;
  QString _messageCreatePasscode;
  QString _messageVerifyPasscode;
  QString _messageEnterParentaOrChild;
  QString _messageDoNotMatch;
  QString _messageAccessDenied;
  QString _messageSuccessInfo;
  QString _messageSuccessState;
  QString _messageThisChild;

  PasscodeType _passcodeType = PasscodeType::Create;
  QString _childPin;
  QString _childName;
  int m_childPK = -1;
  QString _extraMessage;
  Callback<const QString&> _successAction;
  Callback<> _failureAction;

  QString m_finish_code;
  Passcode _passcode;
  int m_completeHandler = 0;
  AudioClipPtr m_tapSound;
};

}  // namespace kelvo
