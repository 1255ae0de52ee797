/*
 * Fills the list of children, marks the richest one and decides which child is selected.
 * SetViewData copies the sorted children and two profile settings, CreateView turns them into
 * rows, and when the list reports that it is set up, OnSetupDataDone places the ribbon and settles
 * a pending selection. Changes to a child or the profile clear the copy, which makes ViewHasData
 * false until SetViewData has run again. m_needToSelectAllowance and _addedAllowance outlive that
 * clearing and carry the wish to select over to the next fill.
 */
#include "screens/children/allowances_screen.h"

#include <algorithm>

#include "core/allowances_manager.h"
#include "core/local_data_keeper.h"
#include "core/profile_manager.h"
#include "model/user_profile.h"
#include "platform/text_table.h"
#include "screens/framework/screen_manager.h"
#include "screens/framework/tabbar_panel.h"
#include "service/auth_manager.h"

namespace kelvo {

AllowancesScreen::AllowancesScreen(QQuickItem* parent) : BaseScreen(parent) {}

// These connections are not kept in m_subscriptions, so UnsubscribeEvents leaves them in place.
// Running this twice on one screen would make each click act twice.
void AllowancesScreen::OnStart() {
  connect(AdminControls, &Button::Clicked, this, &AllowancesScreen::OnAdminControlsClick);
  connect(Bell, &Button::Clicked, this, &AllowancesScreen::OnBellClick);
  connect(Help, &Button::Clicked, this, &AllowancesScreen::OnHelpClick);
  connect(AddChild, &Button::Clicked, this, &AllowancesScreen::OnAddChildClick);
  connect(AssignChores, &Button::Clicked, this, &AllowancesScreen::OnAssignChores);
  connect(ChoresChart, &Button::Clicked, this, &AllowancesScreen::OnChoreChart);
}

void AllowancesScreen::SetLocalization() {
  AppTitleText->SetText(Tr("APP_NAME"));
  SetButtonTitle(Help, Tr("ALLOWANCES_SCREEN_HELP"));
  SetButtonTitle(AddChild, Tr("ALLOWANCES_SCREEN_ADD_CHILD"));
  SetButtonTitle(AssignChores, Tr("ALLOWANCES_SCREEN_ASSIGN_CHORES"));
  SetButtonTitle(ChoresChart, Tr("ALLOWANCES_SCREEN_CHORE_CHART"));
}

void AllowancesScreen::SubscribeEvents() {
  AllowancesManager& children = Allowances();
  // Assigning replaces the stored handles without disconnecting the old ones, so each call needs
  // an UnsubscribeEvents before the next, or the handlers would run twice per signal.
  m_subscriptions = {
      connect(AllowancesScroll, &ScrollList::SetupDataDoneEvent, this, &AllowancesScreen::OnSetupDataDone),
      connect(&Profiles(), &ProfileManager::RefreshedProfile, this, &AllowancesScreen::ProfileUpdated),
      connect(&children, &AllowancesManager::AllowanceCreated, this, &AllowancesScreen::AllowanceAdded),
      connect(&children, &AllowancesManager::AllowanceRemoved, this, &AllowancesScreen::AllowanceRemoved),
      connect(&children, &AllowancesManager::AllowanceUpdated, this, &AllowancesScreen::ClearViewData),
      connect(&Profiles(), &ProfileManager::LockStateChanged, this, &AllowancesScreen::UpdateControls),
      connect(&Screens(), &ScreenManager::SizeOrientationChangeEvent, this,
              &AllowancesScreen::OnSizeOrientationChangeEvent),
  };
}

void AllowancesScreen::UnsubscribeEvents() {
  for (const QMetaObject::Connection& connection : m_subscriptions) disconnect(connection);
  m_subscriptions.clear();
}

// The -1 in either number means not loaded. A load without a signed-in profile copies the children
// but leaves both at -1, so it doesn't count as data.
bool AllowancesScreen::ViewHasData() const { return _sortedAllowances && _sortOrder >= 0 && _showRibbon >= 0; }

// Also the direct handler of AllowanceUpdated, whose key it ignores: a change to one child drops
// the whole copy.
void AllowancesScreen::ClearViewData() {
  _sortedAllowances.reset();
  _showRibbon = -1;
  _sortOrder = -1;
}

void AllowancesScreen::SetViewData() {
  _sortedAllowances = Allowances().SortedAllowances();
  if (const UserProfilePtr profile = Profiles().CurrentUser()) {
    _sortOrder = profile->ChildSort();
    _showRibbon = profile->showribbon;
  }
}

void AllowancesScreen::CreateView() {
  if (!Profiles().CurrentUser()) return;
  std::vector<RowDataPtr> rows;
  const LocalDataKeeper& device = LocalDataKeeper::Instance();
  for (const AllowancePtr& child : _sortedAllowances.value_or(std::vector<AllowancePtr>())) {
    // Children hidden on this device get no row but stay in _sortedAllowances, where MarkMaxTotal
    // still counts them.
    if (!device.IsVisibilityChild(child->allowancepk)) continue;
    auto info = std::make_shared<AllowanceInfo>();
    info->onSelected = {this, [this](int allowancePk) { OnItemClick(allowancePk); }};
    info->allowance = child;
    info->enabled = true;
    rows.push_back(std::move(info));
  }
  AllowancesScroll->SetupData(std::move(rows), false, 1, 1);
}

void AllowancesScreen::OnSetupDataDone() {
  const bool empty = AllowancesScroll->Items().empty();
  if (std::exchange(m_empty, empty) != empty) emit emptyChanged();
  MarkMaxTotal();
  // The flag is used up here, so a later fill that nobody asked to select leaves the current
  // selection alone.
  if (!std::exchange(m_needToSelectAllowance, false)) return;
  AllowancesManager& children = Allowances();
  // A newly added child goes before the selected one. With 7 added, 3 selected and 3 and 7
  // eligible, 7 is chosen; if 7 is not eligible, the first eligible child is taken, which need not
  // be 3.
  const int candidate = _addedAllowance != -1 ? _addedAllowance : children.SelectedAllowancePk();
  const std::vector<AllowancePtr> eligible = GetUnlockedVisibleAllowances();
  const bool candidateEligible = candidate >= 0 && std::ranges::any_of(eligible, [candidate](const AllowancePtr& c) {
                                   return c->allowancepk == candidate;
                                 });
  _addedAllowance = -1;
  if (candidateEligible) return children.SetSelectedAllowance(candidate, false);
  // Reached when there is no candidate or it is gone or barred; -1 leaves no child selected.
  children.SetSelectedAllowance(eligible.empty() ? -1 : eligible.front()->allowancepk, false);
}

// The richest child of the whole family carries the ribbon, the first in the family's order among equals; when that
// child is hidden here, nobody does.
void AllowancesScreen::MarkMaxTotal() {
  if (!_sortedAllowances || _sortedAllowances->empty()) return;
  const AllowancePtr* richest = &_sortedAllowances->front();
  Decimal most = (*richest)->GetAllAccountsTotal();
  for (const AllowancePtr& child : *_sortedAllowances) {
    const Decimal total = child->GetAllAccountsTotal();
    // The strict comparison keeps the earlier child on a tie: totals of 20, 35 and 35 give the
    // ribbon to the second child.
    if (total > most) {
      most = total;
      richest = &child;
    }
  }
  const int richestPk = (*richest)->allowancepk;
  for (AllowanceItemView* row : AllowancesScroll->Rows()) {
    // Every row is set, not just the winner's, so a row that carried the ribbon before loses it.
    row->SetMaxMarkState(_showRibbon == 1 && row->AllowancePk() == richestPk);
  }
}

bool AllowancesScreen::IsGuarded(const Allowance& child) const {
  const UserProfilePtr profile = Profiles().CurrentUser();
  return profile && profile->IsChildPassScreen() && child.HasPasscode();
}

std::vector<AllowancePtr> AllowancesScreen::GetUnlockedVisibleAllowances() const {
  std::vector<AllowancePtr> eligible;
  // IsGuarded answers false without a profile, so this check comes first; otherwise every visible
  // child would count as unlocked.
  if (!Profiles().CurrentUser() || !_sortedAllowances) return eligible;
  const int selected = Allowances().SelectedAllowancePk();
  const LocalDataKeeper& device = LocalDataKeeper::Instance();
  for (const AllowancePtr& child : *_sortedAllowances) {
    // The selected child stays eligible even when it is hidden here or guarded by a passcode, so a
    // refill doesn't move the selection away from it.
    if (child->allowancepk == selected || (device.IsVisibilityChild(child->allowancepk) && !IsGuarded(*child))) {
      eligible.push_back(child);
    }
  }
  return eligible;
}

// The rows' records hold only the children, so a change of the family's currency or of whether money shows would
// leave equal records, and rows that the list doesn't redraw.
void AllowancesScreen::ProfileUpdated() {
  ClearViewData();
  AllowancesScroll->UpdateContent();
}

void AllowancesScreen::AllowanceAdded(int allowancePk) {
  // A child made on another device may already have a passcode that guards its screen: it isn't opened past that.
  const AllowancePtr child = Allowances().GetAllowance(allowancePk);
  // A guarded child is not remembered as added, so the next fill starts from the current selection
  // instead.
  if (child && !IsGuarded(*child)) {
    if (!IsEditing()) Allowances().SetSelectedAllowance(allowancePk, false);
    _addedAllowance = allowancePk;
  }
  m_needToSelectAllowance = true;
  ClearViewData();
}

// Opening the new child's screen would close what is being edited beside it, such as the editor that is still
// sending this very child's details. The child is picked at the next fill instead, or by that editor once it is done.
bool AllowancesScreen::IsEditing() const {
  const NavigationController* content = Screens().ContentNavigationPanel;
  const BaseScreen* top = content ? BaseScreen::FromTransform(content->CurrentPanel()) : nullptr;
  // An edit screen counts only while the content panel is visible and it is on top; a missing
  // panel or screen means no editing.
  return Screens().ContentPanelVisible() && top && top->IsEditScreen();
}

// The key isn't needed: if the removed child was the selected one, the next fill no longer finds
// it among the eligible and takes the first of them.
void AllowancesScreen::AllowanceRemoved(int) {
  ClearViewData();
  m_needToSelectAllowance = true;
}

void AllowancesScreen::OnSizeOrientationChangeEvent() {
  // OnSetupDataDone returns early unless this flag is set. It is called directly because a change
  // of size alone refills no list.
  m_needToSelectAllowance = true;
  OnSetupDataDone();
}

void AllowancesScreen::OnItemClick(int allowancePk) {
  // The user's own choice cancels a pending jump to a new child, which the next selecting fill
  // would otherwise prefer.
  _addedAllowance = -1;
  Screens().UserSelectAllowance(allowancePk);
}

void AllowancesScreen::OnAddChildClick() {
  // The selection stays as it is until the permission step runs CreateAllowance.
  Screens().DoWithPermission({this, [this] { CreateAllowance(); }}, {}, {}, -1, true);
}

void AllowancesScreen::CreateAllowance() {
  _addedAllowance = -1;
  // The editor works on the selected child, so the selection is emptied before it opens; otherwise
  // it would show an existing child instead of a blank one.
  Allowances().SetSelectedAllowance(-1, false);
  Screens().ShowScreenAloneOnContentPanel(PanelScreens::AllowanceUpdate, ShowType::Right, true, true);
}

void AllowancesScreen::OnAssignChores() { Screens().ShowAssignChoresScreen(); }

void AllowancesScreen::OnChoreChart() { Screens().ShowChoreChartScreen(); }

void AllowancesScreen::OnBellClick() { Screens().ShowNotificationsScreen(); }

void AllowancesScreen::OnHelpClick() { Screens().ShowHelpScreen(); }

void AllowancesScreen::OnAdminControlsClick() {
  const UserProfilePtr profile = Profiles().CurrentUser();
  // Impersonation is tested apart from the profile, so the controls still open while the current
  // profile is an ordinary user's. For anyone else the click does nothing.
  if (AuthManagerOf().IsImpersonating() || (profile && profile->IsSuperUser())) Screens().ShowAdminControlsScreen();
}

// Runs each time the panel shows and on each change of the lock, so the three buttons follow the
// parental state while the screen stays open.
void AllowancesScreen::UpdateControls() {
  const bool parental = LocalDataKeeper::Instance().ShowParentalControls();
  AddChild->setVisible(parental);
  AssignChores->setVisible(parental);
  ChoresChart->setVisible(parental);
}

std::vector<HelpInfo> AllowancesScreen::GetHelpInfos() {
  QQuickItem* feedback = Screens().MainTabbarPanel ? Screens().MainTabbarPanel->Feedback : nullptr;
  // Asks the manager's list, not the rows: a family whose children are all hidden on this device
  // still gets the longer help.
  if (Allowances().Allowances().empty()) {
    return {HelpInfo::Make(AddChild, Tr("ALLOWANCES_SCREEN_HELP_ADD_CHILD_FIRST"), HelpInfoType::ARROW_DOWN),
            HelpInfo::Make(feedback, Tr("ALLOWANCES_SCREEN_HELP_HELP_FEEDBACK"), HelpInfoType::ARROW_DOWN)};
  }
  return {HelpInfo::Make(Lock, Tr("ALLOWANCES_SCREEN_HELP_LOCK"), HelpInfoType::ARROW_UP),
          HelpInfo::Make(AddChild, Tr("ALLOWANCES_SCREEN_HELP_ADD_CHILD"), HelpInfoType::ARROW_DOWN),
          HelpInfo::Make(AssignChores, Tr("ALLOWANCES_SCREEN_HELP_ASSIGN_CHORES"), HelpInfoType::ARROW_DOWN),
          HelpInfo::Make(ChoresChart, Tr("ALLOWANCES_SCREEN_HELP_CHORE_CHART"), HelpInfoType::ARROW_DOWN),
          HelpInfo::Make(feedback, Tr("ALLOWANCES_SCREEN_HELP_HELP_FEEDBACK"), HelpInfoType::ARROW_DOWN),
          HelpInfo::MakeWebHelpLinks(this, Tr("ALLOWANCES_SCREEN_MORE_HELP_LINKS"))};
}

}  // namespace kelvo
