#pragma once

#include <QMarginsF>
#include <QPointer>
#include <functional>
#include <map>

#include "controls/component_ext.h"
#include "platform/callback.h"
#include "platform/single_instance.h"
#include "screens/framework/base_screen.h"
#include "screens/framework/navigation_controller.h"
#include "screens/framework/tabbar_panel.h"
#include "screens/framework/top_panel.h"

namespace kelvo {

class InputBlocker;
class LoadingScreen;

// A screen that shows a message which a newer one replaces, such as the notice banner.
class MessageScreen {
 public:
  virtual ~MessageScreen() = default;
  virtual void SetMessage(const QString& message) = 0;
};

// The prompts that may greet the user after a start-up, besides the notice of a new version. Their screens live
// above this folder and answer here whether they are due.
class StartupPrompts {
 public:
  virtual ~StartupPrompts() = default;
  // Records the ask when it answers true.
  virtual bool ReviewDue() = 0;
  virtual bool FeedbackQuestionAllowed() = 0;
  virtual bool TipDue() = 0;
  // Before the feedback tab shows: whether it comes up unprompted, with its start-up panel.
  virtual void ShowUnprompted(BaseScreen* feedbackScreen, bool unprompted) = 0;
};

// Makes, shows and removes every screen. It holds one way of making each kind of screen and three stacks: the
// full-screen one for overlays (alerts, the loading overlay, passcodes, sign-in), the main one for the tab screens and
// what they open, and the content one for a child's screens. On a phone the content panel slides over the main one
// from the right; on a tablet on its side the two stand side by side. It also turns the back key into back actions,
// counts the loading overlay, reloads the visible screens and tells them of a new language.
class ScreenManager : public ComponentExt, public SingleInstance<ScreenManager> {
  Q_OBJECT
  QML_NAMED_ELEMENT(ScreenManagerBase)
  Q_PROPERTY(kelvo::NavigationController* screenNavigationPanel MEMBER ScreenNavigationPanel REQUIRED)
  // Holds the main and content panels, inside the safe area.
  Q_PROPERTY(QQuickItem* safeAreaPanel MEMBER SafeAreaPanel REQUIRED)
  Q_PROPERTY(QQuickItem* mainPanel MEMBER MainPanel REQUIRED)
  Q_PROPERTY(kelvo::NavigationController* mainNavigationPanel MEMBER MainNavigationPanel REQUIRED)
  Q_PROPERTY(QQuickItem* contentPanel MEMBER ContentPanel REQUIRED)
  Q_PROPERTY(kelvo::NavigationController* contentNavigationPanel MEMBER ContentNavigationPanel REQUIRED)
  Q_PROPERTY(kelvo::TopPanel* mainTopPanel MEMBER MainTopPanel REQUIRED)
  Q_PROPERTY(kelvo::TabbarPanel* mainTabbarPanel MEMBER MainTabbarPanel REQUIRED)
  Q_PROPERTY(kelvo::TopPanel* contentTopPanel MEMBER ContentTopPanel REQUIRED)

 public:
  // Makes a screen of one kind, without a parent.
  using Maker = std::function<BaseScreen*()>;

  // The width of the main panel on a tablet on its side.
  static constexpr double kTabletMainPanelWidth = 1200;

  explicit ScreenManager(QQuickItem* parent = nullptr);
  ~ScreenManager() override;

  // Every kind has one way of being made. The template is compiled when a screen of its kind is first made.
  void Register(PanelScreens type, Maker maker);
  // `name` is a template, such as "Framework/AlertScreen".
  void RegisterTemplate(PanelScreens type, const QString& name);
  // Every kind that has a way of being made, in the order of their numbers.
  std::vector<PanelScreens> Kinds() const;

  BaseScreen* MakeScreen(PanelScreens type, const ScreenSettingsPtr& settings = nullptr);
  void PushScreen(NavigationController* stack, BaseScreen* screen, ShowType showType, bool animate,
                  Callback<> onPushed = {}, Callback<> onPopping = {}, Callback<> onPopped = {});

  BaseScreen* ShowScreenFullScreen(PanelScreens type, ShowType showType, bool animate,
                                   const ScreenSettingsPtr& settings = nullptr, Callback<> onPushed = {},
                                   Callback<> onPopping = {}, Callback<> onPopped = {});
  BaseScreen* ShowScreenOnMainPanel(PanelScreens type, ShowType showType, bool animate,
                                    const ScreenSettingsPtr& settings = nullptr, Callback<> onPushed = {});
  // Doesn't bring in a hidden content panel.
  BaseScreen* ShowScreenOnContentPanel(PanelScreens type, ShowType showType, bool animate,
                                       const ScreenSettingsPtr& settings = nullptr, Callback<> onPushed = {});
  // Once the screen is in place, the rest of the stack goes, and then `onPushed` runs.
  BaseScreen* ShowScreenAloneOnFullScreen(PanelScreens type, ShowType showType, bool animate,
                                          const ScreenSettingsPtr& settings = nullptr, Callback<> onPushed = {});
  BaseScreen* ShowScreenAloneOnContentPanel(PanelScreens type, ShowType showType, bool animate, bool forceShowContent,
                                            const ScreenSettingsPtr& settings = nullptr, Callback<> onPushed = {});
  // With `forceShowContent`, a hidden content panel slides in with the screen already on it.
  void PushScreenToContentPanel(BaseScreen* screen, ShowType showType, bool animate, bool forceShowContent,
                                Callback<> onPushed = {});
  // Brings a tab screen to the top of the main stack, making it on first use; `initBeforeShowing` gets it first.
  void ShowTabScreen(PanelScreens type, std::function<void(BaseScreen*)> initBeforeShowing = {});

  // Forgets the loading overlay and the help overlay too.
  void PopAllFullScreenScreens(bool animate, Callback<> onDone = {});
  void PopAllScreenNavigationPanels(bool animate, Callback<> onDone = {});
  void PopAllMainScreens(bool animate, Callback<> onDone = {});
  void PopAllContentScreens(bool animate, Callback<> onDone = {});
  // Down to the highest tab screen on the main stack.
  void PopToTabScreen(Callback<> onDone = {});

  // Runs a silenced alert's default action instead of showing it.
  void ShowAlert(const std::shared_ptr<AlertBaseScreenSettings>& settings);
  // Counted: the overlay stays until every show has had its hide.
  void ShowLoadingScreen();
  void HideLoadingScreen();
  bool IsLoadingScreenShowing() const;
  // The help overlay over the top screens; nothing while the loading overlay is up.
  void ShowHelpScreen();
  // The notice banner; one that is up takes the new message.
  void ShowNotificationScreen(const QString& message);
  void ShowNotificationsScreen();
  void ShowAdminControlsScreen();

  // Runs `accessGranted` at once when no passcode is needed, else after the passcode screen took a right one. A child
  // of `childKey` who has a passcode may give it instead of the parental one; without one, the parental passcode is
  // asked only when `parentalRequired`. A child's passcode opens the action but leaves the lock closed.
  void DoWithPermission(Callback<> accessGranted, Callback<> accessDenied = {}, const QString& extraMessage = {},
                        int childKey = -1, bool parentalRequired = true);
  // After a long pause: asks again for the passcodes that the open screens need, and closes them unless it is given.
  void HandleReauthAfterApplicationUnpaused();

  // A tap on a child in a list, behind the child's passcode where the family wants one.
  void UserSelectAllowance(int allowancePk);
  void ShowAssignChoresScreen();
  void ShowChoreChartScreen();
  // Greets the user once a start-up is complete: the notice of a new version, else one of the prompts.
  void ShowStartupScreen();
  void SetStartupPrompts(StartupPrompts* prompts) { m_startupPrompts = prompts; }
  StartupPrompts* GetStartupPrompts() const { return m_startupPrompts; }

  bool IsLandscapeTablet() const;
  bool IsMainPanelVisible() const { return IsLandscapeTablet() || !m_bContentPanelVisible; }
  bool ContentPanelVisible() const { return m_bContentPanelVisible; }
  // The screens on top of the full-screen stack and of the visible main and content stacks, in that order.
  std::vector<BaseScreen*> TopScreens() const;
  bool IsTopScreenEditScreen() const;
  // Reloads the top screens.
  void UpdateTopScreens();
  // After the interface language changed: every screen sets its texts again.
  void SendLanguageChangedEvent();

  // The canvas in window pixels, and the part of it that no notch or system bar covers.
  QSizeF AppScreenSize() const;
  QRectF AppSafeArea() const;
  // A length on the screen, as AppScreenSize measures it, in the layout units of the main stack.
  double ToScale(double length) const;
  // How far the safe area stands in from each edge of the canvas, in layout units.
  QMarginsF SafeAreaPanelInsets() const { return m_SafeAreaPanelInsets; }

  // Slides the content panel over the main one, on a phone; `onPushed` runs once it is in place.
  void ShowContentPanel(bool animate, Callback<> onPushed = {});
  void HideContentPanel(Callback<> onComplete = {});

  NavigationController* ScreenNavigationPanel = nullptr;
  QQuickItem* SafeAreaPanel = nullptr;
  QQuickItem* MainPanel = nullptr;
  NavigationController* MainNavigationPanel = nullptr;
  QQuickItem* ContentPanel = nullptr;
  NavigationController* ContentNavigationPanel = nullptr;
  TopPanel* MainTopPanel = nullptr;
  TabbarPanel* MainTabbarPanel = nullptr;
  TopPanel* ContentTopPanel = nullptr;

 signals:
  void SizeOrientationChangeEvent();
  // Before the screens hear of a new language: for whatever is built from the texts, such as the chore themes.
  void LanguageChanging();
  void LanguageChangedEvent();
  // The tab bar marks the tab of this screen.
  void TabSelected(kelvo::PanelScreens type);

 protected:
  void componentComplete() override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;

 private:
  bool IsTabScreen(const QQuickItem* panel) const;
  void OnBackKey();
  void MainBackAction(QQuickItem* panel);
  void ContentBackAction(QQuickItem* panel);
  void OnSelectedAllowanceChanged(int allowancePk, bool userClick);
  void SetUpBars();
  // The tab bar shows under the tab screens while parental controls show.
  void UpdateTabbarVisibility(QQuickItem* panel);
  // Keeps the main and content panels inside the safe area.
  void FitSafeArea();
  // Places the two panels for the canvas's shape.
  void LayOutPanels();
  // Tells the bars how far they must go to leave the screen past the safe area.
  void UpdateInsets();
  QRectF MainRect() const;
  QRectF ContentRectBeside() const;
  void SlideContentPanel(QRectF from, QRectF to, std::function<void()> done);
  void PopOverlaysForReauth();
  void MarkHighestTab();
  // Where the content panel stands once the first start-up screen shows.
  void ForceUpdateContentPanel();
  // Clears the way to a content screen that only a parent may open.
  void ShowAloneOnContentBehindPasscode(PanelScreens type);

  std::map<PanelScreens, Maker> _panels;
  std::map<PanelScreens, QPointer<BaseScreen>> _tabScreens;
  QPointer<LoadingScreen> _loadingScreen;
  QPointer<BaseScreen> _helpScreen;
  int _loadingScreenCount = 0;
  QPointer<BaseScreen> _notificationScreen;
  StartupPrompts* m_startupPrompts = nullptr;
  bool m_bContentPanelVisible = false;
  bool m_alreadyForcedContentPanelUpdate = false;
  std::optional<bool> _lastLandscape;
  QMarginsF m_SafeAreaPanelInsets;
  QPointer<InputBlocker> m_slideBlocker;
};

}  // namespace kelvo
