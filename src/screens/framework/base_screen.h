#pragma once

#include <QPointer>
#include <optional>
#include <vector>

#include "platform/callback.h"
#include "screens/framework/help_info.h"
#include "screens/framework/navigation_child_panel.h"
#include "screens/framework/panel_screens.h"
#include "screens/framework/screen_settings.h"
#include "service/error_response.h"

namespace kelvo {

class AllowancesManager;
class AuthManager;
class ChoreDefinitionsManager;
class ProfileManager;
class ScreenManager;
class StartUpFlow;
class Toggle;
class TQ_RichInputField;
class WebViewPanel;

// Which passcodes a screen needs again once the app comes back from the background.
struct RequiredAccess {
  bool parent = false;
  bool child = false;
};

// The base of every screen. A screen is made from its template by the screen manager, set up with its opener's
// record, pushed on a stack, shown, covered, uncovered and popped; this class runs its steps in that order, builds its
// view from data that is held or must first be loaded, and asks before unsaved edits are left.
class BaseScreen : public NavigationChildPanel {
  Q_OBJECT
  QML_NAMED_ELEMENT(BaseScreenBase)
  QML_UNCREATABLE("A screen is a subclass.")
  Q_PROPERTY(QString title READ Title NOTIFY titleChanged)

 public:
  // What the top bar shows over the screen.
  enum class NavigationBarType { Disable = 0, None = 1, Cancel = 2, Back = 3 };
  Q_ENUM(NavigationBarType)
  // The last notice that the screen had from its stack.
  enum class ScreenVisibilityState { Hidden = 0, Hiding = 1, Popped = 2, Showing = 3, Shown = 4 };

  explicit BaseScreen(QQuickItem* parent = nullptr);
  ~BaseScreen() override;

  virtual PanelScreens ScreenType() const = 0;

  // Run by the screen manager right after it made the screen.
  void InitScreen(const ScreenSettingsPtr& settings);
  // Builds the view, first loading its data where the managers don't hold it. `background` is true for the refresh
  // of the visible screens, which shows no loading overlay.
  void LoadView(bool background);

  static BaseScreen* FromTransform(QQuickItem* object);

  // The title in the current language; empty without one.
  QString Title() const;
  QString PanelTitle() const override { return Title(); }
  NavigationBarType NavBarType() const { return _navBar; }
  bool ShowNavBack() const { return _navBar == NavigationBarType::Back; }
  bool ShowNavCancel() const { return _navBar == NavigationBarType::Cancel; }
  bool ShowNavLock() const { return _showLock; }
  bool ShowNavHelp() const { return _showHelp; }
  const QString& ShowExtra() const { return _showExtra; }
  bool LoadingData() const { return m_bLoadingData; }
  ScreenVisibilityState VisibilityState() const { return m_visibilityState; }
  void SetVisibilityState(ScreenVisibilityState state) { m_visibilityState = state; }

  virtual bool IsEditScreen() const { return false; }
  virtual std::optional<RequiredAccess> GetScreenRequiredAccess() const { return std::nullopt; }
  virtual bool CanDoBackAction() const { return true; }
  // Closes a panel that stands open over the screen, such as its options, and says whether there was one: the back
  // key shuts that before it leaves the screen.
  virtual bool ClosePopup() { return false; }
  // What the help overlay explains on this screen, in order.
  virtual std::vector<HelpInfo> GetHelpInfos() { return {}; }
  // Whether the screen stays on the full-screen stack when the overlays go after a long pause.
  virtual bool StaysThroughReauth() const { return false; }
  // Whether the screen may be left when it is the only one on its stack.
  virtual bool AllowBackToNothing() const { return false; }
  // Whether the screen is a dialog whose backdrop dims the bar above its stack as well.
  virtual bool DimsBar() const { return false; }
  // Asks whether to save unsaved edits first; `canLeave` hears whether the screen may go.
  virtual void RequestLeaveScreen(Callback<bool> canLeave);
  // Leaves the screen once it may, sliding it away; `onDone` runs when it has gone.
  virtual void BackAction(Callback<> onDone = {});
  bool ChangesMade() const { return _changesMade; }
  void SetChangesMade(bool changes) { _changesMade = changes; }
  // The top bar's extra button.
  virtual void DoExtraAction() {}
  // Sends the edits; sets ChangesMade to false once they are saved and then runs `onSaved`.
  virtual void SaveChanges(Callback<> onSaved);

  // A one-button alert with these plain texts.
  static void ShowAlert(const QString& title, const QString& message);
  // A one-button alert with the error's message; accepting it runs `then` and ends the error's handling. A failure
  // that came without an error, because the app itself couldn't make the request, gets a general text.
  static void ShowError(const QString& title, const ErrorResponsePtr& error, Callback<> then = {});
  // A web page over the whole screen, with a Done button.
  void ShowWebView(const QString& address);
  void CloseWebView();

  // Setters of texts and controls that do nothing without a target.
  static void SetObjectTitle(QQuickItem* object, const QString& text);
  static void SetButtonTitle(QQuickItem* button, const QString& text) { SetObjectTitle(button, text); }
  static void SetToggleTitle(Toggle* toggle, const QString& text);
  static void SetInputFieldMark(TQ_RichInputField* field, const QString& text);
  // A disabled button is dimmed and takes no taps.
  static void SetButtonEnabled(QQuickItem* button, bool enabled);

  void onPanelShowing() override;
  void onPanelShown() override;
  void onPanelHiding() override;
  void onPanelHidden() override;
  void onPanelPopped() override;

 signals:
  void titleChanged();

 protected:
  // The steps that a screen fills in, in the order in which they run.
  virtual void SubscribeEvents() {}
  virtual void Init() {}
  virtual void Setup(const ScreenSettingsPtr& settings) { Q_UNUSED(settings) }
  // Once the screen has been made and pushed.
  virtual void OnStart() {}
  // On every showing and every change of language: all visible texts.
  virtual void SetLocalization() {}
  virtual void UnsubscribeEvents() {}

  // Throws edits away, after the user chose not to save them.
  virtual void ClearViewData() {}
  // Copies what the screen shows from the managers.
  virtual void SetViewData() {}
  // Builds the controls and lists from the copied data.
  virtual void CreateView() {}
  // False when the view shows data from outside.
  virtual bool ViewHasData() const { return true; }
  // False when that data must be loaded first.
  virtual bool AppHasDataForView() const { return true; }
  // Loads what the view shows and tells whether that worked.
  virtual void LoadData(bool background, Callback<bool> callback);
  // The two ends of a load's request: the loading overlay, shown unless in the background, goes either way, `loaded`
  // hears which it was, and a failure is told by an alert whose OK leaves the screen.
  Callback<> LoadSucceeded(bool background, Callback<bool> loaded);
  FailureCallback LoadFailed(bool background, Callback<bool> loaded);

  virtual void DoPanelShowing() {}
  virtual void DoPanelShown() {}
  virtual void DoPanelHiding() {}
  virtual void DoPanelHidden() {}
  // Hands results back or lets go of data.
  virtual void DoPanelPopped() {}

  // The title's text key.
  void SetTitleStringId(const QString& key);

  static AuthManager& AuthManagerOf();
  static AllowancesManager& Allowances();
  static ChoreDefinitionsManager& ChoreDefinitions();
  static ProfileManager& Profiles();
  static ScreenManager& Screens();
  static StartUpFlow& Flow();

  NavigationBarType _navBar = NavigationBarType::Disable;
  bool _showLock = true;
  bool _showHelp = true;
  QString _showExtra;
  bool _changesMade = false;
  bool m_bLoadingData = false;

 private:
  void OnLanguageChangeEvent() { SetLocalization(); }

  QString _title_string_id;
  QPointer<WebViewPanel> m_webView;
  ScreenVisibilityState m_visibilityState = ScreenVisibilityState::Hidden;
  bool _isViewCreated = false;
  bool m_loadFailed = false;
};

}  // namespace kelvo
