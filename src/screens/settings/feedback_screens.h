#pragma once

#include "controls/button.h"
#include "controls/fields/tq_rich_input_field.h"
#include "controls/label.h"
#include "controls/toggles/toggle.h"
#include "platform/frame_loop.h"
#include "screens/framework/base_screen.h"

namespace kelvo {

class UserProfile;

// The Feedback tab: how does the app feel? Each answer leads on. When it greets the user unprompted after a start-up
// it also offers never to do that again.
class FeedbackQuestionScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(FeedbackQuestionScreenBase)
  Q_PROPERTY(kelvo::Label* howDoYouFeel MEMBER HowDoYouFeel REQUIRED)
  Q_PROPERTY(kelvo::Button* likeThisApp MEMBER LikeThisApp REQUIRED)
  Q_PROPERTY(kelvo::Button* haveAQuestion MEMBER HaveAQuestion REQUIRED)
  Q_PROPERTY(kelvo::Button* notHappy MEMBER NotHappy REQUIRED)
  Q_PROPERTY(kelvo::Button* backButton MEMBER BackButton REQUIRED)
  Q_PROPERTY(QQuickItem* interruptPanel MEMBER InterruptPanel REQUIRED)
  Q_PROPERTY(kelvo::Toggle* dontShowAgain MEMBER DontShowAgain REQUIRED)

 public:
  explicit FeedbackQuestionScreen(QQuickItem* parent = nullptr);

  PanelScreens ScreenType() const override { return PanelScreens::FeedbackQuestion; }
  // False once the user asked never to be greeted by it again.
  static bool ShouldShowScreen();
  void ShowUnpromptedUI(bool unprompted);
  Q_INVOKABLE void PressedLikeThisApp();
  Q_INVOKABLE void PressedHaveAQuestion();
  Q_INVOKABLE void PressedNotHappy();
  Q_INVOKABLE void PressedCancel();
  void BackAction(Callback<> onDone = {}) override;

  Label* HowDoYouFeel = nullptr;
  Button* LikeThisApp = nullptr;
  Button* HaveAQuestion = nullptr;
  Button* NotHappy = nullptr;
  Button* BackButton = nullptr;
  QQuickItem* InterruptPanel = nullptr;
  Toggle* DontShowAgain = nullptr;

 protected:
  void Init() override;
  void OnStart() override;
  void SetLocalization() override;
  void DoPanelShowing() override;
  void DoPanelHiding() override;

 private:
  void UpdateUnpromptedUI();

  bool m_bShowUnpromptedUI = false;
  bool m_bUpdateUnpromptedUI = true;
  Routine m_update;
};

// After "I like this app": rate it in the store, or write to us.
class FeedbackRateOrShareScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(FeedbackRateOrShareScreenBase)
  Q_PROPERTY(kelvo::Label* weAreHappy MEMBER WeAreHappy REQUIRED)
  Q_PROPERTY(kelvo::Label* pleaseShare MEMBER PleaseShare REQUIRED)
  Q_PROPERTY(kelvo::Button* rateTheApp MEMBER RateTheApp REQUIRED)
  Q_PROPERTY(kelvo::Button* writeToUs MEMBER WriteToUs REQUIRED)

 public:
  explicit FeedbackRateOrShareScreen(QQuickItem* parent = nullptr);

  PanelScreens ScreenType() const override { return PanelScreens::FeedbackRateOrShare; }
  Q_INVOKABLE void PressedRateTheApp();
  Q_INVOKABLE void PressedWriteToUs();
  void BackAction(Callback<> onDone = {}) override;

  Label* WeAreHappy = nullptr;
  Label* PleaseShare = nullptr;
  Button* RateTheApp = nullptr;
  Button* WriteToUs = nullptr;

 protected:
  void Init() override;
  void OnStart() override;
  void SetLocalization() override;
};

// A message to Kelvo's makers, from an address the user gives, with a few facts about the app and the device that
// help to answer it. A failed send keeps the message for another try.
class FeedbackSendMessageScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(FeedbackSendMessageScreenBase)
  Q_PROPERTY(QQuickItem* buttonPanel MEMBER ButtonPanel REQUIRED)
  Q_PROPERTY(kelvo::Button* back MEMBER Back REQUIRED)
  Q_PROPERTY(kelvo::Label* sendUsAMessage MEMBER SendUsAMessage REQUIRED)
  Q_PROPERTY(kelvo::TQ_RichInputField* email MEMBER Email REQUIRED)
  Q_PROPERTY(kelvo::TQ_RichInputField* message MEMBER Message REQUIRED)
  Q_PROPERTY(kelvo::Button* send MEMBER Send REQUIRED)

 public:
  using ContextType = FeedbackScreenSettings::ContextType;
  static constexpr int kLongestMessage = 2048;

  explicit FeedbackSendMessageScreen(QQuickItem* parent = nullptr);

  PanelScreens ScreenType() const override { return PanelScreens::FeedbackSendMessage; }
  bool IsEditScreen() const override { return true; }
  Q_INVOKABLE void PressedBack() { PopPanel(true); }
  Q_INVOKABLE void PressedSend();
  // A message typed and not sent is what leaving the screen asks about: keeping it means sending it.
  void SaveChanges(Callback<> onSaved) override;

  // What goes to the makers: the message, cut to its longest, and the facts. `profile` may be null.
  static QString BuildFeedbackText(const QString& message, ContextType context, const UserProfile* profile);

  QQuickItem* ButtonPanel = nullptr;
  Button* Back = nullptr;
  Label* SendUsAMessage = nullptr;
  TQ_RichInputField* Email = nullptr;
  TQ_RichInputField* Message = nullptr;
  Button* Send = nullptr;

 protected:
  void Init() override;
  void Setup(const ScreenSettingsPtr& settings) override;
  void OnStart() override;
  void SetLocalization() override;

 private:
  // `onSent` runs once the user has read that the message went out; without it the screen closes.
  void SendConfirmed(Callback<> onSent = {});

  ContextType m_context = ContextType::UNKNOWN;
};

}  // namespace kelvo
