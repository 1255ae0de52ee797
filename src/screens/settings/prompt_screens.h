#pragma once

#include <QStringList>

#include "controls/button.h"
#include "controls/label.h"
#include "controls/toggles/toggle.h"
#include "platform/frame_loop.h"
#include "screens/framework/base_screen.h"
#include "screens/framework/screen_manager.h"

namespace kelvo {

// What the small prompts share: their card rises from below when the view is made, and on leaving everything fades
// before the screen is popped and the optional callback runs.
class PromptScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(PromptScreenBase)
  QML_UNCREATABLE("A prompt is a subclass.")
  Q_PROPERTY(QQuickItem* dialogPanel MEMBER DialogPanel REQUIRED)
  // The dimmed backdrop, where the prompt has one.
  Q_PROPERTY(QQuickItem* background MEMBER Background)

 public:
  static constexpr double kMoveInTime = 0.75;
  static constexpr double kFadeTime = 0.5;
  static constexpr double kPopDelay = 0.6;

  using BaseScreen::BaseScreen;

  void Dismiss(Callback<> then = {});
  bool IsDismissing() const { return m_dismissing; }

  QQuickItem* DialogPanel = nullptr;
  QQuickItem* Background = nullptr;

 protected:
  void Init() override;
  void CreateView() override;
  // The backdrop black at 40 %.
  void SetDefaultState();
  // The app's page in the store, opened with the system. It may open nothing, which is no harm.
  static void OpenStorePage();

 private:
  bool m_dismissing = false;
};

// Tells that the app must be updated, was just updated, or has a newer version, with buttons for the store page and
// the release notes.
class NewVersionScreen : public PromptScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(NewVersionScreenBase)
  Q_PROPERTY(kelvo::Label* titleText MEMBER TitleText REQUIRED)
  Q_PROPERTY(kelvo::Label* message MEMBER Message REQUIRED)
  Q_PROPERTY(kelvo::Button* whatsNew MEMBER WhatsNew REQUIRED)
  Q_PROPERTY(kelvo::Button* upgrade MEMBER Upgrade REQUIRED)
  Q_PROPERTY(kelvo::Button* close MEMBER Close REQUIRED)

 public:
  using PromptScreen::PromptScreen;

  PanelScreens ScreenType() const override { return PanelScreens::NewVersion; }
  bool StaysThroughReauth() const override { return m_mustupgrade; }
  Q_INVOKABLE void ClosePressed();
  Q_INVOKABLE void InformationPressed();
  Q_INVOKABLE void UpgradePressed();

  Label* TitleText = nullptr;
  Label* Message = nullptr;
  Button* WhatsNew = nullptr;
  Button* Upgrade = nullptr;
  Button* Close = nullptr;

 protected:
  void Setup(const ScreenSettingsPtr& settings) override;
  void SetLocalization() override;
  void OnStart() override;

 private:
  QString m_url;
  bool m_mustupgrade = false;
  bool m_installedNewVersion = false;
};

// One of Kelvo's tips, at most once a day, with the tips before and after it and a switch to stop them at start-up.
class TipOfTheDayScreen : public PromptScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(TipOfTheDayScreenBase)
  Q_PROPERTY(kelvo::Label* dlgTitle MEMBER DlgTitle REQUIRED)
  Q_PROPERTY(kelvo::Label* tip MEMBER Tip REQUIRED)
  Q_PROPERTY(kelvo::Toggle* showOnStartupToggle MEMBER ShowOnStartupToggle REQUIRED)
  Q_PROPERTY(kelvo::Button* previous MEMBER Previous REQUIRED)
  Q_PROPERTY(kelvo::Button* next MEMBER Next REQUIRED)
  Q_PROPERTY(kelvo::Button* close MEMBER Close REQUIRED)

 public:
  static constexpr int kTipCount = 23;

  using PromptScreen::PromptScreen;

  PanelScreens ScreenType() const override { return PanelScreens::TipOfTheDay; }
  // Whether a tip is due: none is showing, tips are on, and none has been shown today on this device.
  static bool ShouldShow();
  Q_INVOKABLE void ClosePressed() { Dismiss(); }
  Q_INVOKABLE void PreviousPressed();
  Q_INVOKABLE void NextPressed();
  void ShowOnStartupPressed(bool on);
  int ShownIndex() const { return m_shown; }

  Label* DlgTitle = nullptr;
  Label* Tip = nullptr;
  Toggle* ShowOnStartupToggle = nullptr;
  Button* Previous = nullptr;
  Button* Next = nullptr;
  Button* Close = nullptr;

 protected:
  void Setup(const ScreenSettingsPtr& settings) override;
  void SetLocalization() override;
  void OnStart() override;
  void CreateView() override;

 private:
  void ShowTip(int index);

  QStringList m_tips;
  int m_shown = -1;
};

// Asks for a rating in the store, with remind-me-later and no-thanks. The start-up asks only whether it is due.
class ReviewTheAppScreen : public PromptScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(ReviewTheAppScreenBase)
  Q_PROPERTY(kelvo::Label* dlgTitle MEMBER DlgTitle REQUIRED)
  Q_PROPERTY(kelvo::Label* info1 MEMBER Info1 REQUIRED)
  Q_PROPERTY(kelvo::Label* info2 MEMBER Info2 REQUIRED)
  Q_PROPERTY(kelvo::Button* rateTheAppButton MEMBER RateTheAppButton REQUIRED)
  Q_PROPERTY(kelvo::Button* remindMeLaterButton MEMBER RemindMeLaterButton REQUIRED)
  Q_PROPERTY(kelvo::Button* noThanksButton MEMBER NoThanksButton REQUIRED)

 public:
  static constexpr int SHOW_DAYS_AFTER_ACCOUNT = 6;
  static constexpr int SHOW_DAYS_AFTER_LAST_SHOW = 10;

  using PromptScreen::PromptScreen;

  PanelScreens ScreenType() const override { return PanelScreens::ReviewTheApp; }
  // True once enough days have passed since joining or since the last ask; a true answer counts as an ask.
  static bool ShouldShow();
  Q_INVOKABLE void RateThisAppPressed();
  Q_INVOKABLE void RemindMeLaterPressed() { Dismiss(); }
  Q_INVOKABLE void NoThanksPressed();

  Label* DlgTitle = nullptr;
  Label* Info1 = nullptr;
  Label* Info2 = nullptr;
  Button* RateTheAppButton = nullptr;
  Button* RemindMeLaterButton = nullptr;
  Button* NoThanksButton = nullptr;

 protected:
  void SetLocalization() override;
  void OnStart() override;
  void CreateView() override;
};

}  // namespace kelvo
