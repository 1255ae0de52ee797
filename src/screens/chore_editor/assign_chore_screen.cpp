/*
 * Shows one child's chores in their stored order and sends a new order after a row is dropped. The
 * child is remembered by its key, and its data is fetched again from the allowances manager
 * whenever that reports a change. A refresh of the assignments rebuilds the rows through
 * CreateView, but waits while a row is being dragged. A drop goes through a permission check
 * first, then the keys of the rows are sent in their new order.
 */
#include "screens/chore_editor/assign_chore_screen.h"

#include <algorithm>

#include "core/allowances_manager.h"
#include "platform/text_table.h"
#include "screens/framework/screen_manager.h"

namespace kelvo {

namespace {

// How often a rebuild that waits for a lifted row to land looks again.
constexpr double kDropCheckSeconds = 0.1;

}  // namespace

AssignChoreScreen::AssignChoreScreen(QQuickItem* parent) : BaseScreen(parent) {}

AssignChoreScreen::~AssignChoreScreen() = default;

void AssignChoreScreen::Init() {
  _navBar = NavigationBarType::Back;
  _showLock = true;
  // Needs the list and the indicator template that QML has set, so it can't be made in the
  // constructor.
  m_reorder = std::make_unique<DragReorderOf<AssignChoreItem>>(*AssignScroll, *this, DragIndicatorTemplate, *this);
}

void AssignChoreScreen::Setup(const ScreenSettingsPtr& settings) {
  const auto record = std::dynamic_pointer_cast<AssignChoreScreenSettings>(settings);
  // Without a usable record the key stays at -1.
  if (record && record->Allowance) {
    _allowance = record->Allowance;
    m_allowancePk = _allowance->allowancepk;
  }
  // The only help entry points at the first row, so help is offered just when the child has
  // chores.
  _showHelp = _allowance && _allowance->HasChoreAssignments();
}

void AssignChoreScreen::SubscribeEvents() {
  // A second call without an unsubscribe in between would otherwise connect twice and handle each
  // signal twice.
  if (!m_listeners.empty()) return;
  m_listeners = {
      connect(&Allowances(), &AllowancesManager::AssignmentsRefreshed, this,
              &AssignChoreScreen::OnAssignmentsRefreshed),
      connect(&Allowances(), &AllowancesManager::AllowanceUpdated, this, &AssignChoreScreen::OnAllowanceUpdated),
  };
}

void AssignChoreScreen::UnsubscribeEvents() {
  for (const QMetaObject::Connection& listener : m_listeners) disconnect(listener);
  m_listeners.clear();
}

void AssignChoreScreen::SetLocalization() {
  SetTitleStringId("ASSIGN_CHORE_SCREEN");
  DescriptionText->SetText(Tr("ASSIGNMENTS_SCREEN_SCHEDULES"));
  ReorderText->SetText(Tr("ASSIGNMENTS_SCREEN_HOW_TO_REORDER"));
  if (_allowance) NoChoresMessage->SetText(Tr("ASSIGNMENTS_SCREEN_NO_ASSIGNMENTS", _allowance->name));
  AssignScroll->UpdateContent();
}

// An unknown child counts as having its data, since there is nothing that could be loaded for it.
bool AssignChoreScreen::AppHasDataForView() const {
  const AllowancePtr child = Allowances().GetAllowance(m_allowancePk);
  return !child || child->IsAssignmentsLoad;
}

void AssignChoreScreen::LoadData(bool background, Callback<bool> callback) {
  const AllowancePtr child = Allowances().GetAllowance(m_allowancePk);
  // The callback is answered even without a child, so the caller isn't left waiting.
  if (!child) return callback(false);
  if (!background) Screens().ShowLoadingScreen();
  Allowances().LoadChoreAssignments(child, LoadSucceeded(background, callback), LoadFailed(background, callback));
}

// Swaps in the manager's current object, which may be another one than the screen was opened with.
void AssignChoreScreen::SetViewData() { _allowance = Allowances().GetAllowance(m_allowancePk); }

void AssignChoreScreen::CreateView() {
  if (!_allowance) return;
  NameText->SetText(_allowance->name);
  NoChoresMessage->SetText(Tr("ASSIGNMENTS_SCREEN_NO_ASSIGNMENTS", _allowance->name));
  std::vector<ChoreAssignmentPtr> assignments = _allowance->ChoreAssignments;
  // Sorts a copy, so the child's own list keeps its order. Chores with the same order value stay
  // as they came: orders 2, 1, 2 show the second chore, then the first, then the third.
  std::ranges::stable_sort(assignments, {}, &ChoreAssignment::order);
  m_listAssignementInfos.clear();
  for (const ChoreAssignmentPtr& assignment : assignments)
    m_listAssignementInfos.push_back(std::make_shared<AssignChoreInfo>(assignment));
  AssignScroll->ClearData();
  const bool empty = m_listAssignementInfos.empty();
  AssignScroll->setVisible(!empty);
  ReorderText->setVisible(!empty);
  NoChoresMessage->setVisible(empty);
  if (!empty) AssignScroll->SetupData(m_listAssignementInfos, false, 5, 1);
}

// The shown child is the one the screen opened with, whichever child the app has selected meanwhile.
void AssignChoreScreen::OnAllowanceUpdated(int allowancePk) {
  // Changes to other children are ignored. For this one only the name texts are renewed; the rows
  // wait for AssignmentsRefreshed.
  if (allowancePk != m_allowancePk) return;
  const AllowancePtr child = Allowances().GetAllowance(allowancePk);
  if (!child) return;
  _allowance = child;
  NameText->SetText(child->name);
  NoChoresMessage->SetText(Tr("ASSIGNMENTS_SCREEN_NO_ASSIGNMENTS", child->name));
}

void AssignChoreScreen::OnAssignmentsRefreshed(int allowancePk) {
  if (allowancePk == m_allowancePk) RebuildWhenIdle();
}

void AssignChoreScreen::RebuildWhenIdle() {
  // Refilling the list under a lifted row would drop it somewhere else; the rows wait until it has landed.
  if (m_reorder && m_reorder->IsDragging()) {
    // Looks again every 0.1 seconds until the row is down, then goes on below with the data of
    // that moment.
    m_waitForDrop = FrameLoop::Instance().After(kDropCheckSeconds, this, [this] { RebuildWhenIdle(); });
    return;
  }
  // Fetched after the wait, so that changes made during the drag are included.
  const AllowancePtr child = Allowances().GetAllowance(m_allowancePk);
  if (!child) return;
  _allowance = child;
  CreateView();
}

// The row and its positions aren't needed, because the whole order is read off the list
// afterwards.
void AssignChoreScreen::OnRowMoved(AssignChoreItem&, int, int) {
  // Only a parent may change the order, and the lock may have closed since the screen opened; refused, the rows go
  // back to the order the service holds.
  Screens().DoWithPermission({this, [this] { SendAssignmentOrderToServer(); }}, {this, [this] { RebuildWhenIdle(); }});
}

void AssignChoreScreen::SendAssignmentOrderToServer() {
  std::vector<int> keys;
  // Sends all keys, not just the moved one, so the place in the list is what gives a chore its
  // order.
  for (AssignChoreItem* row : AssignScroll->Items()) keys.push_back(row->AssignmentPk());
  Screens().ShowLoadingScreen();
  Allowances().SetChoreOrder(m_allowancePk, keys, {this, [] { ScreenManager::Instance().HideLoadingScreen(); }},
                             {this, [](const ErrorResponsePtr& error) {
                                // The loading screen must go on failure too, or it would stay over
                                // the error.
                                ScreenManager::Instance().HideLoadingScreen();
                                ShowError(Tr("COMMON_SAVING_CHANGES_FAILED"), error);
                              }});
}

std::vector<HelpInfo> AssignChoreScreen::GetHelpInfos() {
  const std::vector<AssignChoreItem*> rows = AssignScroll->Items();
  if (rows.empty()) return {};
  return {HelpInfo::Make(rows.front()->Expander, Tr("ASSIGNMENTS_SCREEN_HELP_MORE_INFO"), HelpInfoType::ARROW_DOWN)};
}

}  // namespace kelvo
