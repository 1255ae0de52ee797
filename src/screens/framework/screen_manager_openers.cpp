/*
 * Opens screens on request and puts a passcode prompt in front of the guarded ones.
 * DoWithPermission is the gate: it either runs the action at once or hands it to the passcode
 * screen as a callback, so code after a call can't assume that the action has run. Child
 * selection, the two chore screens and the check after a pause go through it. That check clears
 * the full-screen stack, gathers what the visible stacks require, closes the lock and asks again.
 * At start-up, one greeting at most is chosen.
 */
#include "core/allowances_manager.h"
#include "core/application_controller.h"
#include "core/local_data_keeper.h"
#include "core/profile_manager.h"
#include "model/string_ext.h"
#include "platform/text_table.h"
#include "screens/framework/loading_screen.h"
#include "screens/framework/screen_manager.h"

// The screen manager's guard and its openers of screens that other folders ask for by name.
namespace kelvo {
namespace {

LocalDataKeeper& Settings() { return LocalDataKeeper::Instance(); }

// The lowest screen of a stack that needs a passcode again after a pause, and what all of them need together.
struct Restricted {
  // Guarded, because the screen may be deleted while the passcode prompt is up; it then reads as
  // null and nothing is popped for it.
  QPointer<BaseScreen> first;
  bool parent = false;
  bool child = false;
};

// Walks the stack from the bottom up, so the first match is the lowest one, and popping it with
// all above it removes every restricted screen. Panels that aren't screens, or that need neither
// passcode, are skipped. A later call on the same record adds to its flags.
void Examine(const NavigationController* stack, Restricted& found) {
  for (const auto* entry : stack->PushedPanels()) {
    const BaseScreen* screen = BaseScreen::FromTransform(entry->Panel());
    const std::optional<RequiredAccess> access = screen ? screen->GetScreenRequiredAccess() : std::nullopt;
    if (!access || (!access->parent && !access->child)) continue;
    found.parent |= access->parent;
    found.child |= access->child;
    if (!found.first) found.first = const_cast<BaseScreen*>(screen);
  }
}

}  // namespace

void ScreenManager::ShowNotificationScreen(const QString& message) {
  // A banner that has been destroyed reads as null here, so a new one is made.
  if (auto* banner = dynamic_cast<MessageScreen*>(_notificationScreen.data())) return banner->SetMessage(message);
  _notificationScreen = MakeScreen(PanelScreens::Notification);
  auto* banner = dynamic_cast<MessageScreen*>(_notificationScreen.data());
  if (!banner) return;
  // The text is set before the push, so the banner doesn't appear without it.
  banner->SetMessage(message);
  PushScreen(ScreenNavigationPanel, _notificationScreen, ShowType::Over, false);
}

void ScreenManager::ShowNotificationsScreen() {
  ShowScreenFullScreen(PanelScreens::Notifications, ShowType::Over, false);
}

void ScreenManager::ShowAdminControlsScreen() {
  ShowScreenFullScreen(PanelScreens::AdminControls, ShowType::Over, false);
}

void ScreenManager::DoWithPermission(Callback<> accessGranted, Callback<> accessDenied, const QString& extraMessage,
                                     int childKey, bool parentalRequired) {
  ProfileManager& profiles = ProfileManager::Instance();
  if (!Settings().IsPasscodeEnable() || !profiles.IsLock()) return accessGranted();
  auto settings = std::make_shared<PasscodeScreenSettings>();
  settings->Type = PasscodeScreenSettings::PasscodeType::Enter;
  settings->ExtraMessage = extraMessage;
  const AllowancePtr child = childKey >= 0 ? AllowancesManager::Instance().GetAllowance(childKey) : nullptr;
  // A child's own passcode is asked for even when `parentalRequired` is false. With childKey 7 and
  // false, a child with a passcode gets EnterChild, while one without gets access at once; with
  // true, the latter gets Enter.
  if (child && child->HasPasscode()) {
    settings->Type = PasscodeScreenSettings::PasscodeType::EnterChild;
    settings->ChildPK = childKey;
    settings->ChildPin = child->pin;
    settings->ChildName = child->name;
  } else if (!parentalRequired) {
    return accessGranted();
  }
  // Unlocking comes before the action, so that a guarded step inside it finds the lock already
  // open after a parental code.
  settings->SuccessAction = [accessGranted](const QString& code) {
    if (ProfileManager::HasInstance()) ProfileManager::Instance().Unlock(code);
    accessGranted();
  };
  settings->FailureAction = accessDenied;
  ShowScreenFullScreen(PanelScreens::PasscodeEntry, ShowType::Over, false, settings);
}

void ScreenManager::HandleReauthAfterApplicationUnpaused() {
  // A passcode screen that was never answered asks again, locked or not: otherwise what it guarded would stay open.
  const bool unanswered = std::ranges::any_of(ScreenNavigationPanel->PushedPanels(), [](const auto* entry) {
    const BaseScreen* screen = BaseScreen::FromTransform(entry->Panel());
    return screen && screen->ScreenType() == PanelScreens::PasscodeEntry;
  });
  // This removes the passcode screen as well, so `unanswered` has to be worked out before it.
  PopOverlaysForReauth();

  Restricted main;
  Restricted content;
  if (IsMainPanelVisible()) Examine(MainNavigationPanel, main);
  if (m_bContentPanelVisible) Examine(ContentNavigationPanel, content);
  const bool parent = main.parent || content.parent;
  const bool child = main.child || content.child;

  ProfileManager& profiles = ProfileManager::Instance();
  // Holds copies of both records, as it runs after this method has returned. A refusal closes the
  // lock and pops each stack from its lowest restricted screen up; unrestricted screens below
  // stay.
  const auto denied = [this, main, content] {
    ProfileManager::Instance().Lock();
    if (main.first) {
      MainNavigationPanel->popPanelAndAbove(main.first, true, {this, [this] {
                                                                 // The restricted screen may have been the bottom
                                                                 // one, which leaves the main stack empty; a tab
                                                                 // screen then has to fill it.
                                                                 if (MainNavigationPanel->PanelCount() == 0) {
                                                                   return ShowTabScreen(PanelScreens::Allowances);
                                                                 }
                                                                 MarkHighestTab();
                                                               }});
    }
    if (content.first) ContentNavigationPanel->popPanelAndAbove(content.first, true);
  };
  const Callback<> nothing = [] {};
  // The parental need wins when both are present. If the lock was already closed and no prompt was
  // left open, this branch is passed over and a child's need is still looked at below.
  if (parent && (!profiles.IsLock() || unanswered)) {
    // Without closing the lock first, DoWithPermission would grant access without asking.
    profiles.Lock();
    DoWithPermission(nothing, {this, denied}, {}, -1, true);
  } else if (child) {
    profiles.Lock();
    DoWithPermission(nothing, {this, denied}, {}, AllowancesManager::Instance().SelectedAllowancePk(), true);
  }
}

// The tab bar would otherwise still mark the tab of a screen that has just gone.
void ScreenManager::MarkHighestTab() {
  const std::vector<const NavigationController::PushedPanel*> entries = MainNavigationPanel->PushedPanels();
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    if (!IsTabScreen((*entry)->Panel())) continue;
    emit TabSelected(BaseScreen::FromTransform((*entry)->Panel())->ScreenType());
    return;
  }
}

// Everything on the full-screen stack goes but what must stay, such as the notice that the app is too old to use.
void ScreenManager::PopOverlaysForReauth() {
  const auto stays = [](QQuickItem* panel) {
    const BaseScreen* screen = BaseScreen::FromTransform(panel);
    return screen && screen->StaysThroughReauth();
  };
  // Collected first, since popping changes the stack being walked.
  std::vector<QQuickItem*> leaving;
  for (const auto* entry : ScreenNavigationPanel->PushedPanels()) {
    if (!stays(entry->Panel())) leaving.push_back(entry->Panel());
  }
  // With three panels of which one stays, two leave and the code below runs. With none staying, or
  // an empty stack, the shared method does the popping and the resetting.
  if (leaving.size() == static_cast<size_t>(ScreenNavigationPanel->PanelCount())) return PopAllFullScreenScreens(false);
  _loadingScreenCount = 0;
  _loadingScreen = nullptr;
  _helpScreen = nullptr;
  for (QQuickItem* panel : leaving) ScreenNavigationPanel->popPanel(panel, false);
}

void ScreenManager::UserSelectAllowance(int allowancePk) {
  AllowancesManager& children = AllowancesManager::Instance();
  if (IsLandscapeTablet() && children.SelectedAllowancePk() == allowancePk) return;
  const UserProfilePtr profile = ProfileManager::Instance().CurrentUser();
  const AllowancePtr child = children.GetAllowance(allowancePk);
  // Captures the key alone and looks the manager up again when it runs, which may be after the
  // passcode screen.
  const auto select = [allowancePk] { AllowancesManager::Instance().SetSelectedAllowance(allowancePk, true); };
  if (profile && profile->IsChildPassScreen() && child && child->HasPasscode()) {
    DoWithPermission({this, select}, {}, {}, allowancePk, true);
  } else {
    select();
  }
}

void ScreenManager::ShowAssignChoresScreen() {
  if (AllowancesManager::Instance().Allowances().empty()) {
    auto alert = std::make_shared<AlertScreenSettings>();
    alert->Title = Tr("ALLOWANCES_SCREEN_ASSIGN_CHORES_NO_CHILDREN_TITLE");
    alert->Text = Tr("ALLOWANCES_SCREEN_ASSIGN_CHORES_NO_CHILDREN_TEXT");
    return ShowAlert(alert);
  }
  ShowAloneOnContentBehindPasscode(PanelScreens::MultiChoreAssign);
}

void ScreenManager::ShowChoreChartScreen() {
  if (!AllowancesManager::Instance().AnyChildHasChoreAssignments()) {
    auto alert = std::make_shared<AlertScreenSettings>();
    alert->Title = Tr("ALLOWANCES_SCREEN_CHORE_CHART_NO_CHORES_TITLE");
    alert->Text = Tr("ALLOWANCES_SCREEN_CHORE_CHART_NO_CHORES_TEXT");
    return ShowAlert(alert);
  }
  ShowAloneOnContentBehindPasscode(PanelScreens::ChoreChart);
}

void ScreenManager::ShowAloneOnContentBehindPasscode(PanelScreens type) {
  // Each step waits for the one before through its callback: permission, content panel away, main
  // stack down to a tab, then the new screen. A refusal leaves the panels as they were.
  DoWithPermission({this, [this, type] {
                      HideContentPanel({this, [this, type] {
                                          // The analyzer takes the captured this of a nested lambda for null.
                                          // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
                                          PopToTabScreen({this, [this, type] {
                                                            emit TabSelected(PanelScreens::Allowances);
                                                            // Clears the child selection before the push, so the
                                                            // new screen opens with no child selected.
                                                            AllowancesManager::Instance().SetSelectedAllowance(-1);
                                                            ShowScreenAloneOnContentPanel(type, ShowType::Right, true,
                                                                                          true);
                                                          }});
                                        }});
                    }});
}

void ScreenManager::ShowStartupScreen() {
  LocalDataKeeper& settings = Settings();
  settings.UpdateAndroidNavBarEnabled();
  SendLanguageChangedEvent();
  ForceUpdateContentPanel();
  settings.IncrementStartupCount();

  bool mustUpgrade = false;
  bool newerAvailable = false;
  bool justUpdated = false;
  if (const UserProfilePtr profile = ProfileManager::Instance().CurrentUser()) {
    const QString version = ApplicationController::getAppVersion();
    const qint64 installed = StringExt::getVersionLong(version);
    mustUpgrade = installed < StringExt::getVersionLong(profile->minimum_app_version);
    newerAvailable = installed < StringExt::getVersionLong(profile->latest_app_version);
    const qint64 lastRan = StringExt::getVersionLong(settings.LastRanVersion());
    // A stored version that converts to 0 doesn't count as an update. If 5 ran last and 6 is
    // installed, it does.
    justUpdated = lastRan > 0 && lastRan < installed;
    // Stored on every run, or the first update after a fresh install could never be told.
    settings.SetLastRanVersion(version);
  }

  // Tested before the prompts because ReviewDue records an ask when it answers true, and a start
  // that shows this notice must not use one up. If a review is due but the question isn't allowed,
  // the tip still gets its turn.
  if (mustUpgrade || justUpdated || newerAvailable) {
    auto notice = std::make_shared<NewVersionScreenSettings>();
    // Both flags stay false when there is merely a newer version to offer.
    notice->MustUpgrade = mustUpgrade;
    notice->InstalledNewVersion = justUpdated;
    ShowScreenFullScreen(PanelScreens::NewVersion, ShowType::Over, false, notice);
  } else if (m_startupPrompts && m_startupPrompts->ReviewDue() && m_startupPrompts->FeedbackQuestionAllowed()) {
    StartupPrompts* prompts = m_startupPrompts;
    ShowTabScreen(PanelScreens::FeedbackQuestion,
                  [prompts](BaseScreen* screen) { prompts->ShowUnprompted(screen, true); });
  } else if (m_startupPrompts && m_startupPrompts->TipDue()) {
    ShowScreenFullScreen(PanelScreens::TipOfTheDay, ShowType::Over, false);
  }
}

void ScreenManager::ForceUpdateContentPanel() {
  // The flag is set on the first call even on a tablet on its side, so later calls change nothing.
  if (std::exchange(m_alreadyForcedContentPanelUpdate, true) || IsLandscapeTablet()) return;
  const QRectF rect = m_bContentPanelVisible ? MainRect() : ContentRectBeside();
  ContentPanel->setPosition(rect.topLeft());
  ContentPanel->setSize(rect.size());
}

}  // namespace kelvo
