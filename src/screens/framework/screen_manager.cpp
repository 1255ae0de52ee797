/*
 * Builds screens from registered makers and places them on three navigation stacks: full-screen
 * overlays, the main panel and the content panel. New screens pass through MakeScreen, which takes
 * ownership and initialises them, and PushScreen, which picks the direction. Popped panels come
 * back through the signals wired in componentComplete, where they are handed over for destruction
 * and the stacks beneath are woken. On a landscape tablet main and content lie side by side;
 * otherwise content slides over main, and m_bContentPanelVisible decides which of the two gets the
 * back key.
 */
#include "screens/framework/screen_manager.h"

#include "controls/canvas_utility.h"
#include "controls/canvas_window.h"
#include "controls/input_blocker.h"
#include "controls/templates.h"
#include "controls/tq_tween.h"
#include "core/allowances_manager.h"
#include "core/local_data_keeper.h"
#include "core/profile_manager.h"
#include "core/tq_native.h"
#include "platform/log.h"
#include "platform/screen_metrics.h"
#include "screens/framework/help_screen.h"
#include "screens/framework/loading_screen.h"

namespace kelvo {
namespace {

// The extra height of the content panel while it waits beside the main one.
constexpr double kWaitingContentExtraHeight = 100;

// Pops the entries below `panel` in silence, leaving it and whatever came after it.
void PopBelow(NavigationController* stack, QQuickItem* panel) {
  for (const NavigationController::PushedPanel* entry : stack->PushedPanels()) {
    if (entry->Panel() == panel) return;
    stack->popPanel(entry->Panel(), false);
  }
}

}  // namespace

ScreenManager::ScreenManager(QQuickItem* parent) : ComponentExt(parent) {}

ScreenManager::~ScreenManager() = default;

void ScreenManager::Register(PanelScreens type, Maker maker) {
  // A second registration of a type is logged but still takes the place of the first.
  if (_panels.contains(type)) Log::Error(QString("Screen %1 has two ways of being made").arg(static_cast<int>(type)));
  _panels[type] = std::move(maker);
}

void ScreenManager::RegisterTemplate(PanelScreens type, const QString& name) {
  Register(type, [name] { return Templates::Make<BaseScreen>(name, nullptr); });
}

std::vector<PanelScreens> ScreenManager::Kinds() const {
  std::vector<PanelScreens> kinds;
  kinds.reserve(_panels.size());
  for (const auto& panel : _panels) kinds.push_back(panel.first);
  return kinds;
}

// Returns null, after logging it, for a type that has no maker. Settings reach the screen here,
// before it is pushed on a stack.
BaseScreen* ScreenManager::MakeScreen(PanelScreens type, const ScreenSettingsPtr& settings) {
  const auto maker = _panels.find(type);
  if (maker == _panels.end()) {
    Log::Error(QString("No screen %1 can be made").arg(static_cast<int>(type)));
    return nullptr;
  }
  BaseScreen* screen = maker->second();
  // Whatever isn't destroyed when it is popped goes with the manager.
  screen->setParent(this);
  screen->InitScreen(settings);
  return screen;
}

void ScreenManager::PushScreen(NavigationController* stack, BaseScreen* screen, ShowType showType, bool animate,
                               Callback<> onPushed, Callback<> onPopping, Callback<> onPopped) {
  switch (showType) {
    case ShowType::Above: return stack->pushPanelFromAbove(screen, 0, animate, onPushed, onPopping, onPopped);
    case ShowType::Below: return stack->pushPanelFromBelow(screen, 0, animate, onPushed, onPopping, onPopped);
    case ShowType::Left: return stack->pushPanelFromLeft(screen, 0, animate, onPushed, onPopping, onPopped);
    case ShowType::Right: return stack->pushPanelFromRight(screen, 0, animate, onPushed, onPopping, onPopped);
    case ShowType::Over: return stack->pushPanelOver(screen, animate, onPushed, onPopping, onPopped);
  }
}

BaseScreen* ScreenManager::ShowScreenFullScreen(PanelScreens type, ShowType showType, bool animate,
                                                const ScreenSettingsPtr& settings, Callback<> onPushed,
                                                Callback<> onPopping, Callback<> onPopped) {
  BaseScreen* screen = MakeScreen(type, settings);
  PushScreen(ScreenNavigationPanel, screen, showType, animate, onPushed, onPopping, onPopped);
  return screen;
}

BaseScreen* ScreenManager::ShowScreenOnMainPanel(PanelScreens type, ShowType showType, bool animate,
                                                 const ScreenSettingsPtr& settings, Callback<> onPushed) {
  BaseScreen* screen = MakeScreen(type, settings);
  PushScreen(MainNavigationPanel, screen, showType, animate, onPushed);
  return screen;
}

BaseScreen* ScreenManager::ShowScreenOnContentPanel(PanelScreens type, ShowType showType, bool animate,
                                                    const ScreenSettingsPtr& settings, Callback<> onPushed) {
  BaseScreen* screen = MakeScreen(type, settings);
  PushScreen(ContentNavigationPanel, screen, showType, animate, onPushed);
  return screen;
}

// Only what lies below goes: a screen shown alone just after this one stays on top.
BaseScreen* ScreenManager::ShowScreenAloneOnFullScreen(PanelScreens type, ShowType showType, bool animate,
                                                       const ScreenSettingsPtr& settings, Callback<> onPushed) {
  BaseScreen* screen = MakeScreen(type, settings);
  // The guarded pointer covers a screen destroyed before its push is finished: nothing below it is
  // popped then, but onPushed still runs.
  const QPointer<BaseScreen> shown(screen);
  PushScreen(ScreenNavigationPanel, screen, showType, animate, {this, [this, shown, onPushed] {
                                                                  if (shown) PopBelow(ScreenNavigationPanel, shown);
                                                                  onPushed();
                                                                }});
  return screen;
}

BaseScreen* ScreenManager::ShowScreenAloneOnContentPanel(PanelScreens type, ShowType showType, bool animate,
                                                         bool forceShowContent, const ScreenSettingsPtr& settings,
                                                         Callback<> onPushed) {
  BaseScreen* screen = MakeScreen(type, settings);
  const QPointer<BaseScreen> shown(screen);
  // With a forced show the callback waits for the panel's slide, so the older content screens stay
  // below until the new one is fully in view.
  PushScreenToContentPanel(screen, showType, animate, forceShowContent, {this, [this, shown, onPushed] {
                                                                           if (shown)
                                                                             PopBelow(ContentNavigationPanel, shown);
                                                                           onPushed();
                                                                         }});
  return screen;
}

void ScreenManager::PushScreenToContentPanel(BaseScreen* screen, ShowType showType, bool animate, bool forceShowContent,
                                             Callback<> onPushed) {
  // While the panel is out of sight, the screen is put in it without animation and the slide of
  // the panel is what the user sees; onPushed then belongs to the slide and not to the push.
  // Without the force the screen is pushed and the panel stays hidden.
  if (forceShowContent && !m_bContentPanelVisible) {
    PushScreen(ContentNavigationPanel, screen, showType, false);
    ShowContentPanel(animate, onPushed);
    return;
  }
  PushScreen(ContentNavigationPanel, screen, showType, animate, onPushed);
}

// Goes to a tab after closing the content panel and popping whatever covers the tabs. A tab screen
// is kept by its type and used again, and `initBeforeShowing` runs on it whether it is new,
// already current or about to be pushed again, ahead of any push.
void ScreenManager::ShowTabScreen(PanelScreens type, std::function<void(BaseScreen*)> initBeforeShowing) {
  HideContentPanel();
  PopToTabScreen();
  emit TabSelected(type);
  const auto init = [&initBeforeShowing](BaseScreen* screen) {
    if (initBeforeShowing) initBeforeShowing(screen);
  };
  // An entry whose screen has been destroyed reads as null here, so that tab is made anew.
  BaseScreen* tab = _tabScreens.contains(type) ? _tabScreens[type].data() : nullptr;
  if (!tab) {
    tab = MakeScreen(type);
    if (!tab) return;
    _tabScreens[type] = tab;
    init(tab);
    // The Allowances tab, when it is made, appears in place without animation; a new screen for
    // another tab slides in from below.
    const bool first = type == PanelScreens::Allowances;
    PushScreen(MainNavigationPanel, tab, first ? ShowType::Over : ShowType::Below, !first);
  } else if (MainNavigationPanel->CurrentPanel() == tab) {
    init(tab);
  } else {
    init(tab);
    PushScreen(MainNavigationPanel, tab, ShowType::Below, true);
  }
}

void ScreenManager::PopAllFullScreenScreens(bool animate, Callback<> onDone) {
  // The loading and help screens go with the rest of the stack, so their bookkeeping is reset with
  // them; otherwise a later ShowLoadingScreen could count on an overlay that is gone.
  // PopAllScreenNavigationPanels pops the same stack but leaves these members alone.
  _loadingScreenCount = 0;
  _loadingScreen = nullptr;
  _helpScreen = nullptr;
  ScreenNavigationPanel->popAllPanels(animate, std::move(onDone));
}

void ScreenManager::PopAllScreenNavigationPanels(bool animate, Callback<> onDone) {
  ScreenNavigationPanel->popAllPanels(animate, std::move(onDone));
}

void ScreenManager::PopAllMainScreens(bool animate, Callback<> onDone) {
  MainNavigationPanel->popAllPanels(animate, {this, [this, onDone] {
                                                // Forgetting the tabs makes the next ShowTabScreen
                                                // build fresh ones. It comes before onDone, so a
                                                // callback that shows a tab finds the table already
                                                // empty.
                                                _tabScreens.clear();
                                                onDone();
                                              }});
}

void ScreenManager::PopAllContentScreens(bool animate, Callback<> onDone) {
  ContentNavigationPanel->popAllPanels(animate, std::move(onDone));
}

void ScreenManager::PopToTabScreen(Callback<> onDone) {
  std::vector<QQuickItem*> tabs;
  for (const auto& [type, screen] : _tabScreens) {
    if (screen) tabs.push_back(screen);
  }
  MainNavigationPanel->popToAnyPanel(tabs, true, std::move(onDone));
}

void ScreenManager::ShowAlert(const std::shared_ptr<AlertBaseScreenSettings>& settings) {
  // Only a key above 0 is looked up. A silenced alert still runs its default action, so skipping
  // the dialog doesn't skip its outcome.
  if (settings->DontShowAgainKey > 0 && LocalDataKeeper::HasInstance() &&
      LocalDataKeeper::Instance().HasDontShowKey(settings->DontShowAgainKey)) {
    settings->DoDefaultAction();
    return;
  }
  ShowScreenFullScreen(PanelScreens::Alert, ShowType::Over, false, settings);
}

void ScreenManager::ShowLoadingScreen() {
  // Callers are counted and share one overlay: after two shows, the first hide brings the count to
  // 1 and leaves it up, and the second takes it down.
  ++_loadingScreenCount;
  if (_loadingScreen) return;
  _loadingScreen = qobject_cast<LoadingScreen*>(MakeScreen(PanelScreens::Loading));
  PushScreen(ScreenNavigationPanel, _loadingScreen, ShowType::Over, false);
}

void ScreenManager::HideLoadingScreen() {
  if (--_loadingScreenCount >= 1) return;
  // A hide without a show takes the count from 0 to -1. Back at 0, the next show counts as 1
  // again; left at -1, later overlays would go one hide too early.
  _loadingScreenCount = 0;
  // The member is cleared before Remove is called, so a show that comes while the old overlay is
  // leaving makes a new one.
  if (LoadingScreen* loading = std::exchange(_loadingScreen, nullptr)) loading->Remove();
}

void ScreenManager::ShowHelpScreen() {
  // A request for help is dropped while the loading overlay is up.
  if (_loadingScreen) return;
  _helpScreen = MakeScreen(PanelScreens::Help);
  if (!_helpScreen) return;
  if (auto* help = qobject_cast<HelpScreen*>(_helpScreen)) help->InitializeHelp();
  PushScreen(ScreenNavigationPanel, _helpScreen, ShowType::Over, false);
}

bool ScreenManager::IsLoadingScreenShowing() const { return !_loadingScreen.isNull(); }

bool ScreenManager::IsLandscapeTablet() const {
  return CanvasUtility::HasInstance() && CanvasUtility::Instance().IsTabletDevice() &&
         CanvasUtility::Instance().IsLandscape();
}

// Collects the top screen of each stack in view, overlays first. In landscape on a tablet both
// main and content can be among them. An empty stack, or a top panel that isn't a screen, adds
// nothing.
std::vector<BaseScreen*> ScreenManager::TopScreens() const {
  std::vector<BaseScreen*> screens;
  const auto addTop = [&screens](const NavigationController* stack) {
    const QList<QQuickItem*> panels = stack->Panels();
    if (BaseScreen* screen = panels.isEmpty() ? nullptr : BaseScreen::FromTransform(panels.last())) {
      screens.push_back(screen);
    }
  };
  addTop(ScreenNavigationPanel);
  if (IsMainPanelVisible()) addTop(MainNavigationPanel);
  if (m_bContentPanelVisible) addTop(ContentNavigationPanel);
  return screens;
}

bool ScreenManager::IsTopScreenEditScreen() const {
  return std::ranges::any_of(TopScreens(), [](const BaseScreen* screen) { return screen->IsEditScreen(); });
}

void ScreenManager::UpdateTopScreens() {
  const std::vector<BaseScreen*> top = TopScreens();
  // A reload may close a screen.
  for (const QPointer<BaseScreen>& screen : std::vector<QPointer<BaseScreen>>(top.begin(), top.end())) {
    if (screen) screen->LoadView(true);
  }
}

void ScreenManager::SendLanguageChangedEvent() {
  emit LanguageChanging();
  // The second signal comes a frame after the first, so what LanguageChanging sets off has that
  // frame to itself.
  FrameLoop::Instance().NextFrame(this, [this] { emit LanguageChangedEvent(); });
}

void ScreenManager::componentComplete() {
  ComponentExt::componentComplete();
  SetUpBars();
  connect(ScreenNavigationPanel, &NavigationController::onPanelHiding, this, [this] {
    // The panel being hidden is still counted, so 1 means the last overlay is leaving and the
    // stacks beneath are about to be seen. Their matching SetShown waits for the pop below, when
    // the count is 0.
    if (ScreenNavigationPanel->PanelCount() != 1) return;
    if (m_bContentPanelVisible) ContentNavigationPanel->SetShowing();
    if (IsMainPanelVisible()) MainNavigationPanel->SetShowing();
  });
  connect(ScreenNavigationPanel, &NavigationController::onPanelPopped, this, [this](QQuickItem* panel) {
    // The stack is still emitting its signal about this panel, so the panel is destroyed later and
    // not on the spot.
    FrameLoop::Instance().DestroyLater(panel);
    if (ScreenNavigationPanel->PanelCount() != 0) return;
    if (m_bContentPanelVisible) ContentNavigationPanel->SetShown();
    if (IsMainPanelVisible()) MainNavigationPanel->SetShown();
  });
  connect(MainNavigationPanel, &NavigationController::onPanelPopped, this, [this](QQuickItem* panel) {
    // A popped tab leaves the table, so that its next showing makes a new screen. Its type is read
    // before the panel is handed over for destruction.
    if (const BaseScreen* screen = BaseScreen::FromTransform(panel)) _tabScreens.erase(screen->ScreenType());
    FrameLoop::Instance().DestroyLater(panel);
  });
  connect(ContentNavigationPanel, &NavigationController::onPanelPopped, this, [this](QQuickItem* panel) {
    FrameLoop::Instance().DestroyLater(panel);
    if (ContentNavigationPanel->PanelCount() != 0) return;
    // An empty content stack goes with no selection, so the selection is reset before the panel
    // closes. HideContentPanel returns at once when the panel is already hidden, and on a
    // landscape tablet, where it stays in place.
    if (AllowancesManager::HasInstance()) AllowancesManager::Instance().SetSelectedAllowance(-1, false);
    HideContentPanel();
  });
  connect(MainNavigationPanel, &NavigationController::onBackAction, this, &ScreenManager::MainBackAction);
  connect(ContentNavigationPanel, &NavigationController::onBackAction, this, &ScreenManager::ContentBackAction);
  if (AllowancesManager::HasInstance()) {
    connect(&AllowancesManager::Instance(), &AllowancesManager::OnSelectedAllowanceChanged, this,
            &ScreenManager::OnSelectedAllowanceChanged);
  }
  connect(this, &QQuickItem::widthChanged, this, &ScreenManager::FitSafeArea);
  connect(this, &QQuickItem::heightChanged, this, &ScreenManager::FitSafeArea);
  connect(SafeAreaPanel, &QQuickItem::widthChanged, this, &ScreenManager::LayOutPanels);
  connect(SafeAreaPanel, &QQuickItem::heightChanged, this, &ScreenManager::LayOutPanels);
  // The connections above only catch later changes, so the first fit is made by hand. LayOutPanels
  // is called as well, because FitSafeArea returns early when the safe area already matches.
  FitSafeArea();
  LayOutPanels();
  if (ProfileManager::HasInstance()) {
    // Whether the tab bar shows depends on more than the current panel, so a change of lock state
    // decides it again without waiting for a panel to show.
    connect(&ProfileManager::Instance(), &ProfileManager::LockStateChanged, this,
            [this] { UpdateTabbarVisibility(MainNavigationPanel->CurrentPanel()); });
  }
}

void ScreenManager::SetUpBars() {
  MainTopPanel->Setup(MainNavigationPanel, true);
  ContentTopPanel->Setup(ContentNavigationPanel, false);
  MainTabbarPanel->Setup();
  // The bar starts hidden, with no animation time, and waits for a main screen that calls for it.
  MainTabbarPanel->Hide(0);
  connect(this, &ScreenManager::TabSelected, MainTabbarPanel, &TabbarPanel::SelectTabForScreen);
  connect(MainNavigationPanel, &NavigationController::onPanelShowing, this, &ScreenManager::UpdateTabbarVisibility);
}

void ScreenManager::UpdateTabbarVisibility(QQuickItem* panel) {
  const BaseScreen* screen = BaseScreen::FromTransform(panel);
  // Without the rest of the app, as on a page of samples, parental controls show.
  const bool parental = !LocalDataKeeper::HasInstance() || !ProfileManager::HasInstance() ||
                        LocalDataKeeper::Instance().ShowParentalControls();
  if (screen && parental && TabbarPanel::IsShownOnScreen(screen->ScreenType())) {
    MainTabbarPanel->Show(TabbarPanel::SHOW_TIME);
  } else {
    MainTabbarPanel->Hide(TabbarPanel::HIDE_TIME);
  }
}

void ScreenManager::itemChange(ItemChange change, const ItemChangeData& value) {
  if (change == ItemSceneChange) {
    if (auto* window = qobject_cast<CanvasWindow*>(value.window)) {
      // The window is known only once this item enters a scene. The unique connection keeps one
      // press of the back key from being handled twice if the item leaves the window and returns.
      connect(window, &CanvasWindow::BackKeyReleased, this, &ScreenManager::OnBackKey, Qt::UniqueConnection);
    }
  }
  ComponentExt::itemChange(change, value);
}

bool ScreenManager::IsTabScreen(const QQuickItem* panel) const {
  return std::ranges::any_of(_tabScreens, [panel](const auto& tab) { return tab.second && tab.second == panel; });
}

// Back goes to the content panel while it shows, else to the main one; never to the screens under a modal overlay.
// The notice banner is no such overlay. A menu on top of the overlays, or a panel open over the screen, closes first.
void ScreenManager::OnBackKey() {
  if (BaseScreen* top = BaseScreen::FromTransform(ScreenNavigationPanel->CurrentPanel()); top && top->ClosePopup()) {
    return;
  }
  const bool covered = std::ranges::any_of(ScreenNavigationPanel->PushedPanels(), [](const auto* entry) {
    const BaseScreen* screen = BaseScreen::FromTransform(entry->Panel());
    // A panel that isn't a screen counts as a cover, and so stops the back key here.
    return !screen || screen->ScreenType() != PanelScreens::Notification;
  });
  if (covered) return;
  NavigationController* stack = m_bContentPanelVisible ? ContentNavigationPanel : MainNavigationPanel;
  if (BaseScreen* screen = BaseScreen::FromTransform(stack->CurrentPanel()); screen && screen->ClosePopup()) return;
  if (m_bContentPanelVisible) {
    ContentBackAction(ContentNavigationPanel->CurrentPanel());
  } else {
    MainBackAction(MainNavigationPanel->CurrentPanel());
  }
}

void ScreenManager::MainBackAction(QQuickItem* panel) {
  BaseScreen* screen = BaseScreen::FromTransform(panel);
  // Tab screens are the floor of the main stack: back does nothing on them.
  if (screen && !IsTabScreen(screen) && screen->CanDoBackAction()) screen->BackAction();
}

void ScreenManager::ContentBackAction(QQuickItem* panel) {
  BaseScreen* screen = BaseScreen::FromTransform(panel);
  if (!screen) return;
  // With other screens below it, the top one decides for itself, as on the main stack. The last
  // one takes the panel with it, so it goes through the leave request below.
  if (ContentNavigationPanel->PanelCount() > 1) {
    if (screen->CanDoBackAction()) screen->BackAction();
    return;
  }
  // The answer may arrive after the screen has gone some other way, so each later step checks the
  // guarded pointer again.
  const QPointer<BaseScreen> only(screen);
  screen->RequestLeaveScreen({this, [this, only](bool canLeave) {
                                if (!canLeave || !only) return;
                                if (IsLandscapeTablet()) {
                                  // In landscape the panel can't slide away, so its only screen
                                  // goes just when it accepts leaving the panel empty. Elsewhere
                                  // the panel slides off first and the screen is popped out of
                                  // sight.
                                  if (only->AllowBackToNothing()) only->PopPanel(true);
                                  return;
                                }
                                // The question has been asked once already.
                                HideContentPanel({this, [only] {
                                                    if (only) only->PopPanel(true);
                                                  }});
                              }});
}

void ScreenManager::OnSelectedAllowanceChanged(int allowancePk, bool userClick) {
  if (allowancePk >= 0 && AllowancesManager::Instance().CurrentAllowance()) {
    // `userClick` becomes forceShowContent: a tap on an allowance brings a hidden content panel
    // in, while a selection made otherwise fills the panel and leaves it where it is.
    ShowScreenAloneOnContentPanel(PanelScreens::Allowance, ShowType::Right, true, userClick);
  } else {
    PopAllContentScreens(true);
  }
}

QSizeF ScreenManager::AppScreenSize() const {
  if (!CanvasUtility::HasInstance()) return size();
  const CanvasUtility& canvas = CanvasUtility::Instance();
  // The canvas's own size is multiplied by its scale: 400 by 800 at a scale of 2 gives 800 by
  // 1600.
  return canvas.size() * canvas.scale();
}

double ScreenManager::ToScale(double length) const {
  // Mapping two points one unit apart tells how many scene units a unit of the main panel covers.
  // If that is 2, a length of 100 becomes 50; if it isn't positive, the length comes back
  // unchanged.
  const double unit = MainNavigationPanel->mapToScene({1, 0}).x() - MainNavigationPanel->mapToScene({0, 0}).x();
  return unit > 0 ? length / unit : length;
}

// Raised above the navigation bar, where the phone has one and the safe area doesn't already leave it out.
QRectF ScreenManager::AppSafeArea() const {
  QMarginsF insets;
  if (ScreenMetrics::HasInstance()) insets = ScreenMetrics::Instance().safeAreaInsets.toMarginsF();
  const int navigationBar = TQNative::GetAndroidNavigationBarHeight();
  // The larger of the two counts, not their sum: an inset of 20 and a bar of 48 give 48.
  if (navigationBar > 0) insets.setBottom(std::max<double>(insets.bottom(), navigationBar));
  return QRectF(QPointF(), AppScreenSize()).marginsRemoved(insets);
}

void ScreenManager::FitSafeArea() {
  const QSizeF screen = AppScreenSize();
  if (screen.isEmpty()) return;
  const QRectF safe = AppSafeArea();
  // The safe area is worked out in the units of AppScreenSize, while the panel is placed in those
  // of this item. With a screen 1600 high and an item 800 high, sy is 0.5 and a top inset of 80
  // becomes 40.
  const double sx = width() / screen.width();
  const double sy = height() / screen.height();
  const QRectF fitted(safe.x() * sx, safe.y() * sy, safe.width() * sx, safe.height() * sy);
  if (QRectF(SafeAreaPanel->position(), SafeAreaPanel->size()) == fitted) return;
  // Compared before the setters run, since setSize replaces the old size and, through the
  // connected signals, lays the panels out.
  const bool resized = SafeAreaPanel->size() != fitted.size();
  SafeAreaPanel->setPosition(fitted.topLeft());
  SafeAreaPanel->setSize(fitted.size());
  // A new size lays the panels out, insets included.
  if (!resized) UpdateInsets();
}

void ScreenManager::UpdateInsets() {
  const QRectF safe(SafeAreaPanel->position(), SafeAreaPanel->size());
  // The insets are what the safe panel leaves free on each side: in an item 800 high, a panel from
  // 40 to 770 gives 40 at the top and 30 at the bottom.
  m_SafeAreaPanelInsets = {safe.left(), safe.top(), width() - safe.right(), height() - safe.bottom()};
  MainTabbarPanel->SetOffsetHide(m_SafeAreaPanelInsets.bottom());
  MainTabbarPanel->SetOffsetShow(0);
  MainTopPanel->SetOffsetHide(m_SafeAreaPanelInsets.top());
  MainTopPanel->SetOffsetShow(0);
}

QRectF ScreenManager::MainRect() const {
  const double width = IsLandscapeTablet() ? kTabletMainPanelWidth : SafeAreaPanel->width();
  return {0, 0, width, SafeAreaPanel->height()};
}

QRectF ScreenManager::ContentRectBeside() const {
  const QRectF main = MainRect();
  // The waiting place is just right of the main panel: beside a main panel of 400 by 700 it starts
  // at x 400 and measures 400 by 800.
  return {main.right(), 0, main.width(), main.height() + kWaitingContentExtraHeight};
}

void ScreenManager::LayOutPanels() {
  const bool landscape = IsLandscapeTablet();
  const bool turned = _lastLandscape != landscape;
  _lastLandscape = landscape;
  // A slide cut short holds no taps.
  TQTween::RemoveAll(ContentPanel);
  // The tween that would have deleted the blocker at its end has just been removed, so it is
  // deleted here. Without a blocker the pointer is null and nothing happens.
  delete m_slideBlocker.data();
  // Beside the main panel the content one needs no way back from its only screen.
  ContentTopPanel->SetAutoHideBack(landscape);

  const QRectF main = MainRect();
  MainPanel->setPosition(main.topLeft());
  MainPanel->setSize(main.size());
  if (landscape) {
    ContentPanel->setPosition({main.right(), 0});
    // The content panel gets the width that is left: in a safe area 1200 wide, a main panel of 400
    // leaves it 800.
    ContentPanel->setSize({SafeAreaPanel->width() - main.width(), main.height()});
    // The stacks hear of it only on the turn itself, so a resize within landscape doesn't announce
    // them again. The main stack may have been hidden under the content panel until now.
    if (turned) {
      MainNavigationPanel->SetShowing();
      MainNavigationPanel->SetShown();
      if (!ContentNavigationPanel->Visible()) {
        ContentNavigationPanel->SetShowing();
        ContentNavigationPanel->SetShown();
      }
    }
    m_bContentPanelVisible = true;
  } else if (turned) {
    // A turn to portrait closes the content panel, and the main stack shows again.
    const bool wasVisible = m_bContentPanelVisible;
    // Cleared before the stacks and the selection are touched: resetting the selection can pop the
    // content screens and so lead to HideContentPanel, which must find the panel already hidden
    // and not start a slide.
    m_bContentPanelVisible = false;
    const QRectF beside = ContentRectBeside();
    ContentPanel->setPosition(beside.topLeft());
    ContentPanel->setSize(beside.size());
    ContentNavigationPanel->SetHiding();
    ContentNavigationPanel->SetHidden();
    if (wasVisible) {
      MainNavigationPanel->SetShowing();
      MainNavigationPanel->SetShown();
    }
    if (AllowancesManager::HasInstance()) AllowancesManager::Instance().SetSelectedAllowance(-1, false);
  } else {
    // A mere change of size only fits the panels again.
    const QRectF content = m_bContentPanelVisible ? main : ContentRectBeside();
    ContentPanel->setPosition(content.topLeft());
    ContentPanel->setSize(content.size());
  }
  UpdateInsets();
  // Sent last, so that listeners such as ScreenFillingPanel measure the finished layout.
  emit SizeOrientationChangeEvent();
}

void ScreenManager::ShowContentPanel(bool animate, Callback<> onPushed) {
  if (m_bContentPanelVisible) return;
  // The flag changes when the slide starts, not when it ends, so the back key and the list of top
  // screens already follow the panel that is coming in.
  m_bContentPanelVisible = true;
  ContentNavigationPanel->SetShowing();
  MainNavigationPanel->SetHiding();
  const auto done = [this, onPushed] {
    ContentNavigationPanel->SetShown();
    MainNavigationPanel->SetHidden();
    onPushed();
  };
  // Without animation the panel is set in its final place and `done` runs at once, so the stacks
  // get the same four calls in the same order as with a slide.
  if (!animate) {
    ContentPanel->setPosition(MainRect().topLeft());
    ContentPanel->setSize(MainRect().size());
    return done();
  }
  SlideContentPanel(ContentRectBeside(), MainRect(), done);
}

void ScreenManager::HideContentPanel(Callback<> onComplete) {
  // With nothing to slide, the callback still runs, so callers can hang their next step on it in
  // either case.
  if (!m_bContentPanelVisible || IsLandscapeTablet()) return onComplete();
  m_bContentPanelVisible = false;
  ContentNavigationPanel->SetHiding();
  MainNavigationPanel->SetShowing();
  SlideContentPanel(MainRect(), ContentRectBeside(), [this, onComplete] {
    ContentNavigationPanel->SetHidden();
    MainNavigationPanel->SetShown();
    onComplete();
  });
}

// Both panels take no tap while one slides over the other, as the screens of a stack don't while they slide.
void ScreenManager::SlideContentPanel(QRectF from, QRectF to, std::function<void()> done) {
  TQTween::RemoveAll(ContentPanel);
  // A slide that replaces another takes over its blocker, so there are never two of them to clear
  // away.
  if (!m_slideBlocker) m_slideBlocker = InputBlocker::Over(SafeAreaPanel);
  const QPointer<InputBlocker> blocker = m_slideBlocker;
  const QPointer<QQuickItem> panel = ContentPanel;
  const auto place = [panel](const QRectF& rect) {
    panel->setPosition(rect.topLeft());
    panel->setSize(rect.size());
  };
  place(from);
  TQTween::Tween(ContentPanel, 0, NavigationController::AnimateTime)
      .OnUpdate([place, from, to](double progress) {
        // The clamp keeps the panel between its two places even if the progress leaves 0 to 1. At
        // 0.25, a slide from x 400 to 0 stands at 300.
        const double p = std::clamp(progress, 0.0, 1.0);
        place({from.topLeft() + (to.topLeft() - from.topLeft()) * p, from.size() + (to.size() - from.size()) * p});
      })
      .OnComplete([place, to, done, blocker] {
        // The panel is set exactly on its target whatever the last update was. The blocker goes
        // before `done`, so what the callback shows can take taps straight away.
        place(to);
        delete blocker.data();
        done();
      });
}

}  // namespace kelvo
