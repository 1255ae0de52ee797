/*
 * Builds a grid of chore groups against children, collects the parent's ticks and sends them.
 * SetViewData sorts the loaded assignments into columns and groups, CreateView makes headers and
 * rows of them, and the scroll list shows the rows. Ticks wait in the rows, while
 * m_setInfoAssignedChanged keeps the indexes of the rows that differ from the service and so
 * decides whether Apply is enabled. An index is good for one build only, so work that waits for a
 * menu or an answer carries the groupid. A build takes pending ticks over from m_listGroupInfos
 * unless that list was cleared first.
 */
#include "screens/chore_editor/multi_chore_assign_screen.h"

#include <algorithm>
#include <cmath>

#include "controls/templates.h"
#include "controls/theme.h"
#include "core/allowances_manager.h"
#include "platform/text_table.h"
#include "screens/framework/screen_manager.h"

namespace kelvo {

MultiChoreAssignScreen::MultiChoreAssignScreen(QQuickItem* parent) : BaseScreen(parent) {}

MultiChoreAssignScreen::~MultiChoreAssignScreen() = default;

void MultiChoreAssignScreen::Init() {
  _navBar = NavigationBarType::Back;
  _showLock = true;
  _showHelp = true;
}

void MultiChoreAssignScreen::OnStart() {
  // These connections stay for the life of the screen; UnsubscribeEvents takes down only those
  // kept in m_listeners.
  connect(Add, &Button::Clicked, this, &MultiChoreAssignScreen::OnAddClick);
  connect(Apply, &Button::Clicked, this, &MultiChoreAssignScreen::OnApplyClick);
  connect(this, &QQuickItem::widthChanged, this, &MultiChoreAssignScreen::UpdateLayoutSizes);
}

void MultiChoreAssignScreen::SetLocalization() {
  SetTitleStringId("ASSIGN_CHORE_SCREEN");
  SetButtonTitle(Add, Tr("COMMON_ADD"));
  SetButtonTitle(Apply, Tr("COMMON_APPLY"));
  TapChildInstructions->SetText(Tr("CHORES_SCREEN_TAP_CHILD_INSTRUCTIONS"));
  UpdateLayoutSizes();
  // The rows take their status and schedule texts when they are set up, so they must be filled
  // again to show the new language.
  AssignScroll->UpdateContent();
}

void MultiChoreAssignScreen::SubscribeEvents() {
  // A filled list means the screen is subscribed already; connecting again would run each handler
  // twice per signal.
  if (!m_listeners.empty()) return;
  m_listeners = {
      connect(&Allowances(), &AllowancesManager::AssignmentsRefreshed, this,
              &MultiChoreAssignScreen::AssignmentsRefreshed),
      connect(HeaderScroll, &TQ2DScrollRect::ValueChanged, this, &MultiChoreAssignScreen::OnHeaderScrolled),
      connect(AssignScroll, &ScrollListAdvancedVertical::ViewSetupContentEvent, this,
              &MultiChoreAssignScreen::OnViewSetupContent),
  };
}

void MultiChoreAssignScreen::UnsubscribeEvents() {
  for (const QMetaObject::Connection& listener : m_listeners) disconnect(listener);
  m_listeners.clear();
}

bool MultiChoreAssignScreen::AppHasDataForView() const { return Allowances().AllAssignmentsLoaded(); }

void MultiChoreAssignScreen::ClearViewData() {
  m_hasGroups = false;
  m_choreGroups.clear();
  // The rows of the next build start from what the service holds.
  m_listGroupInfos.clear();
  // The set holds indexes into m_listGroupInfos, so it can't outlive the rows.
  m_setInfoAssignedChanged.clear();
  UpdateChangesMade();
}

void MultiChoreAssignScreen::AssignmentsRefreshed(int) {
  // Ticks that wait for Apply live on in the rows, and the next build takes them over.
  if (!LoadingData()) {
    // Only the grouped assignments go. The rows and the set of changed indexes belong together,
    // and both stay until CreateView replaces them.
    m_hasGroups = false;
    m_choreGroups.clear();
  }
}

void MultiChoreAssignScreen::LoadData(bool background, Callback<bool> callback) {
  if (!background) Screens().ShowLoadingScreen();
  Allowances().LoadAllChoreAssignments(LoadSucceeded(background, callback), LoadFailed(background, callback));
}

void MultiChoreAssignScreen::SetViewData() {
  // The order of this list fixes the columns: if the children sorted are 7 and then 4, m_columns
  // maps 7 to 0 and 4 to 1.
  m_allowances = Allowances().SortedAllowances();
  m_listAllowancePKs.clear();
  m_columns.clear();
  for (const AllowancePtr& child : m_allowances) {
    m_columns[child->allowancepk] = static_cast<int>(m_listAllowancePKs.size());
    m_listAllowancePKs.push_back(child->allowancepk);
  }
  // The first assignment of every group so belongs to the earliest column that holds it.
  m_choreGroups.clear();
  for (const AllowancePtr& child : m_allowances) {
    for (const ChoreAssignmentPtr& assignment : child->ChoreAssignments) {
      // The search by hand keeps the groups in the order they are first met. If the first child
      // holds groups 5 and 2 and the second 2 and 9, the result is 5, 2, 9, and group 2 lists the
      // first child's assignment before the second's.
      auto group = std::ranges::find(m_choreGroups, assignment->groupid, &decltype(m_choreGroups)::value_type::first);
      if (group == m_choreGroups.end()) group = m_choreGroups.insert(m_choreGroups.end(), {assignment->groupid, {}});
      group->second.push_back(assignment);
    }
  }
  m_hasGroups = true;
}

int MultiChoreAssignScreen::GetAllowanceOrder(int allowancePk) const {
  const auto column = m_columns.find(allowancePk);
  // A child without a column gets the number of columns, which sorts it after the real ones: with
  // three children, 3 follows 0, 1 and 2.
  return column != m_columns.end() ? column->second : static_cast<int>(m_listAllowancePKs.size());
}

void MultiChoreAssignScreen::CreateView() {
  // The old indexes mean nothing once the rows are sorted anew; the loop after the sort fills the
  // set again.
  m_setInfoAssignedChanged.clear();
  if (m_choreGroups.empty()) {
    // With no groups left there is no row to carry a tick, so pending ticks end here and Apply is
    // disabled.
    m_listGroupInfos.clear();
    UpdateChangesMade();
    NoChoresMessage->SetText(Tr("MULTICHORE_ASSIGN_SCREEN_NO_ASSIGNMENTS"));
    for (QQuickItem* item : {static_cast<QQuickItem*>(TapChildInstructions), HeaderNamePanel,
                             static_cast<QQuickItem*>(AssignScroll), HorzScrollPanel})
      item->setVisible(false);
    NoChoresMessage->setVisible(true);
    return;
  }

  // Headers are reused by position. Surplus ones leave from the end, and the loop below adds
  // missing ones or replaces an entry whose header has been destroyed.
  while (m_listHeaderNames.size() > m_allowances.size()) {
    if (MultiChoreChildNameColumnHeader* header = m_listHeaderNames.back()) {
      header->setParentItem(nullptr);
      header->deleteLater();
    }
    m_listHeaderNames.pop_back();
  }
  // Measured from zero in every build, so a long name that has left the grid no longer keeps the
  // headers tall.
  m_tallestHeader = 0;
  for (size_t i = 0; i < m_allowances.size(); ++i) {
    if (i == m_listHeaderNames.size() || !m_listHeaderNames[i]) {
      auto* header = Templates::Make<MultiChoreChildNameColumnHeader>(HeaderNameTemplate, HeaderContent);
      if (i == m_listHeaderNames.size()) {
        m_listHeaderNames.emplace_back(header);
      } else {
        m_listHeaderNames[i] = header;
      }
    }
    m_listHeaderNames[i]->setAllowance(*m_allowances[i], [this](int pk) { OnChildNameClick(pk); });
    m_tallestHeader = std::max(m_tallestHeader, m_listHeaderNames[i]->getPreferredHeightFromText());
  }

  // Old rows are found by group, since a row's index may differ in the new build. The map shares
  // ownership of them, which keeps the raw pointer given to each new row valid throughout the
  // loop. A group that is no longer there loses its ticks.
  std::map<int, MultiChoreAssignInfoPtr> previous;
  for (const MultiChoreAssignInfoPtr& row : m_listGroupInfos) previous[row->groupid()] = row;
  std::vector<MultiChoreAssignInfoPtr> rows;
  for (const auto& [groupid, assignments] : m_choreGroups) {
    const auto before = previous.find(groupid);
    auto row = std::make_shared<MultiChoreAssignInfo>(assignments, m_listAllowancePKs,
                                                      before != previous.end() ? before->second.get() : nullptr);
    // The events are attached after the constructor has taken over the old ticks, so those are not
    // reported through them; the loop after the sort counts them instead.
    row->AssignedChangedEvent = {this, [this](int index, bool changed) { OnAssignedChanged(index, changed); }};
    row->ChorePopupMenuEvent = {this, [this](int index, QRectF rect) { OnOpenChoreEditMenu(index, rect); }};
    rows.push_back(row);
  }
  // Names in the order of their code units, then by the column of the first child, ties as met.
  std::ranges::stable_sort(rows, [this](const MultiChoreAssignInfoPtr& a, const MultiChoreAssignInfoPtr& b) {
    if (a->Name() != b->Name()) return a->Name() < b->Name();
    return GetAllowanceOrder(a->FirstAssignment()->allowancepk) < GetAllowanceOrder(b->FirstAssignment()->allowancepk);
  });
  // Indexes are given only after the sort, because the events use them to look up
  // m_listGroupInfos. A row that took over changed ticks goes back into the set, so Apply stays
  // enabled across a rebuild.
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    rows[i]->setIndex(i);
    if (rows[i]->hasAssigneeChanges()) m_setInfoAssignedChanged.insert(i);
  }
  m_listGroupInfos = std::move(rows);
  UpdateChangesMade();

  for (QQuickItem* item : {static_cast<QQuickItem*>(TapChildInstructions), HeaderNamePanel,
                           static_cast<QQuickItem*>(AssignScroll), HorzScrollPanel})
    item->setVisible(true);
  NoChoresMessage->setVisible(false);
  // The strip's width must be known before the list gets its data, as OnViewSetupContent hands it
  // to each row view being set up.
  UpdateLayoutSizes();
  AssignScroll->SetupData({m_listGroupInfos.begin(), m_listGroupInfos.end()});
  AssignScroll->Show();
}

// Settles the strip's width and the header's height together, since the columns of the rows must
// line up with the names above them. It runs after a build, a change of width and a change of
// language.
void MultiChoreAssignScreen::UpdateLayoutSizes() {
  const double column = Theme::ControlHeight;
  const double columns = static_cast<double>(m_allowances.size());
  // The room counts as at least one column, even while the list has no width. With columns of 50
  // and six children, a room of 230 gives 4.5 columns, or 225, and a room of 255 gives 5.5, or
  // 275, so the strip can be a little wider than its room. It never shows fewer than 1.5 columns
  // when they don't all fit.
  const double room = std::max(column, AssignScroll->width() * kStripShare);
  // When the columns don't all fit, the strip shows whole ones and half of the next, which fades at the edge, so that
  // it is plain there are more: never a sliver that reads as cut. It takes the count of halves nearest its room.
  const double strip =
      column * columns <= room ? column * columns : column * (std::max(1.0, std::round(room / column - 0.5)) + 0.5);
  LayOutNow(TapChildInstructions);
  // The header is as tall as the longest name needs, up to kMaxHeaderHeight, but never lower than
  // the instructions. Their implicit height is read only after the layout above has brought it up
  // to date.
  const double header = std::max(TapChildInstructions->implicitHeight(), std::min(m_tallestHeader, kMaxHeaderHeight));
  // Headers made by this build need their height too, even when it hasn't changed.
  for (const QPointer<MultiChoreChildNameColumnHeader>& name : m_listHeaderNames)
    if (name) name->setHeight(header);
  // Without a change the row views need no new width: those set up since then got theirs in
  // OnViewSetupContent.
  if (strip == m_stripWidth && header == m_headerHeight) return;
  m_stripWidth = strip;
  m_headerHeight = header;
  AssignScroll->ForEachItemDo([this](BaseScrollItem* view) {
    if (auto* row = qobject_cast<MultiChoreAssignItem*>(view)) row->SetStripWidth(m_stripWidth);
  });
  emit layoutChanged();
}

void MultiChoreAssignScreen::UpdateChangesMade() {
  // Both states come from the set alone, so every change to the set has to be followed by this
  // call, directly or through CreateView.
  SetChangesMade(!m_setInfoAssignedChanged.empty());
  SetButtonEnabled(Apply, ChangesMade());
}

// ---- The rows ----

void MultiChoreAssignScreen::OnHeaderScrolled() {
  const double x = HeaderScroll->Content()->x();
  // This reaches only the views that exist now; one set up later takes its offset in
  // OnViewSetupContent.
  AssignScroll->ForEachItemDo([x](BaseScrollItem* view) {
    if (auto* row = qobject_cast<MultiChoreAssignItem*>(view)) row->SetHorizPos(x);
  });
}

void MultiChoreAssignScreen::OnViewSetupContent(BaseScrollItem* view) {
  auto* row = qobject_cast<MultiChoreAssignItem*>(view);
  if (!row) return;
  // A view new to the list, or last used before a sideways scroll, would otherwise stand out of
  // line with the header and the other rows.
  row->SetStripWidth(m_stripWidth);
  row->SetHorizPos(HeaderScroll->Content()->x());
}

void MultiChoreAssignScreen::OnAssignedChanged(int index, bool changed) {
  // What counts is the row's whole state, not the single tap. Ticking a child and unticking it
  // again reports true and then false, which takes the index out, and Apply is disabled if no
  // other row has changes.
  if (changed) {
    m_setInfoAssignedChanged.insert(index);
  } else {
    m_setInfoAssignedChanged.erase(index);
  }
  UpdateChangesMade();
  AssignScroll->UpdateItemState(index);
  // The warning is for a row that has just lost its last tick while the service still holds
  // children for it. A row back at an empty stored state reports no change and stays quiet. The
  // tick is already recorded, and the alert doesn't undo it.
  if (changed && index >= 0 && index < static_cast<int>(m_listGroupInfos.size()) &&
      !m_listGroupInfos[index]->hasAssignees()) {
    auto alert = std::make_shared<AlertScreenSettings>();
    alert->Title = Tr("COMMON_ALERT");
    alert->Text = Tr("MULTICHORE_ASSIGN_SCREEN_WILL_DELETE_CHORES_NO_ASSIGNEES_TEXT");
    alert->DontShowAgainKey = static_cast<int>(DontShowAgainKey::WARNING_NO_ASSIGNEES_DELETE_CHORE);
    Screens().ShowAlert(alert);
  }
}

int MultiChoreAssignScreen::IndexOfGroup(int groupid) const {
  const auto row =
      std::ranges::find_if(m_listGroupInfos, [groupid](const auto& info) { return info->groupid() == groupid; });
  // A group that is gone gives -1, which the menu's actions refuse through their range check.
  return row != m_listGroupInfos.end() ? static_cast<int>(row - m_listGroupInfos.begin()) : -1;
}

void MultiChoreAssignScreen::OnOpenChoreEditMenu(int index, const QRectF& screenRect) {
  if (index < 0 || index >= static_cast<int>(m_listGroupInfos.size())) return;
  // The menu hands back the group, so that a rebuild in the meantime can't make it act on another row.
  const int groupid = m_listGroupInfos[index]->groupid();
  // The index the menu passes is ignored and the row is looked up when the choice is made. If a
  // rebuild has moved the group from row 3 to row 1, the action gets 1; if the group is gone, it
  // gets -1 and does nothing.
  const auto act = [this, groupid](void (MultiChoreAssignScreen::*action)(int)) {
    return Callback<int>{this, [this, groupid, action](int) { (this->*action)(IndexOfGroup(groupid)); }};
  };
  auto settings = std::make_shared<ChoreEditPopupMenuScreenSettings>();
  settings->Index = index;
  settings->ScreenRect = screenRect;
  settings->EditAction = act(&MultiChoreAssignScreen::OnEditAssignment);
  settings->DuplicateAction = act(&MultiChoreAssignScreen::OnDuplicateAssignment);
  settings->DeleteAction = act(&MultiChoreAssignScreen::OnDeleteAssignment);
  Screens().ShowScreenFullScreen(PanelScreens::ChoreEditPopupMenu, ShowType::Over, false, settings);
}

// ---- Leaving for other screens ----

void MultiChoreAssignScreen::LeaveFor(std::function<void()> open) {
  // When leaving is refused, the request is dropped and the grid stays as it is. The answer may
  // come later, so what is passed in as open must own whatever it needs.
  RequestLeaveScreen({this, [open](bool canLeave) {
                        if (canLeave) open();
                      }});
}

void MultiChoreAssignScreen::OnAddClick() {
  LeaveFor([] {
    ScreenManager::Instance().ShowScreenOnContentPanel(
        PanelScreens::MultiChoreEdit, ShowType::Right, true,
        std::make_shared<MultiChoreEditScreenSettings>(std::vector<ChoreAssignmentPtr>{}, false));
  });
}

void MultiChoreAssignScreen::OnEditAssignment(int index) {
  if (index < 0 || index >= static_cast<int>(m_listGroupInfos.size())) return;
  // The list is copied because the row it belongs to may be replaced before the editor opens.
  const std::vector<ChoreAssignmentPtr> assignments = m_listGroupInfos[index]->ChoreAssignments();
  LeaveFor([assignments] {
    ScreenManager::Instance().ShowScreenOnContentPanel(
        PanelScreens::MultiChoreEdit, ShowType::Right, true,
        std::make_shared<MultiChoreEditScreenSettings>(assignments, false));
  });
}

void MultiChoreAssignScreen::OnChildNameClick(int allowancePk) {
  LeaveFor([allowancePk] {
    // The child is looked up only when leaving is granted; if it no longer exists by then, nothing
    // opens.
    const AllowancePtr child = AllowancesManager::Instance().GetAllowance(allowancePk);
    if (!child) return;
    auto settings = std::make_shared<AssignChoreScreenSettings>();
    settings->Allowance = child;
    ScreenManager::Instance().ShowScreenOnContentPanel(PanelScreens::AssignChore, ShowType::Right, true, settings);
  });
}

// ---- Sending ----

void MultiChoreAssignScreen::Rebuild() {
  // The order matters: CreateView reads the children and groups that SetViewData fills. The old
  // rows are left in place, so pending ticks carry over unless the caller has cleared them.
  SetViewData();
  CreateView();
}

void MultiChoreAssignScreen::Send(const MultipleMultiAssignmentDetails& details, std::function<void()> onSent) {
  // The loading screen is taken down on both outcomes, before onSent or the error is handled. A
  // failure leaves the rows and the set untouched, so the ticks are still there for another Apply.
  Screens().ShowLoadingScreen();
  Allowances().SetMultipleMultiChoreAssignments(details,
                                                {this,
                                                 [onSent] {
                                                   Screens().HideLoadingScreen();
                                                   onSent();
                                                 }},
                                                {this, [](const ErrorResponsePtr& error) {
                                                   ScreenManager::Instance().HideLoadingScreen();
                                                   ShowError(Tr("COMMON_SAVING_CHANGES_FAILED"), error);
                                                 }});
}

void MultiChoreAssignScreen::SaveChanges(Callback<> onSaved) {
  // onSaved runs only after the service has accepted the ticks and the grid is rebuilt; with
  // nothing changed, or after a failure, it isn't called.
  if (!ChangesMade()) return;
  // Only a parent may change who does what, and the lock may have closed since the grid opened.
  Screens().DoWithPermission({this, [this, onSaved] {
                                MultipleMultiAssignmentDetails details;
                                // The set is read once permission is granted, not when Apply is
                                // tapped, so the details hold the ticks as they are at that
                                // moment. A row without ticks goes out with an empty list of
                                // children, next to the first assignment that carries the group's
                                // settings.
                                for (const int index : m_setInfoAssignedChanged) {
                                  if (index < 0 || index >= static_cast<int>(m_listGroupInfos.size())) continue;
                                  const MultiChoreAssignInfo& row = *m_listGroupInfos[index];
                                  details.groups.emplace_back(row.TickedAssignees(), *row.FirstAssignment());
                                }
                                if (details.IsEmtpy()) return;
                                Send(details, [this, onSaved] {
                                  // Every pending tick went out; the rebuilt rows start from what the service holds.
                                  m_listGroupInfos.clear();
                                  Rebuild();
                                  onSaved();
                                });
                              }});
}

std::optional<ChoreGroupRow> MultiChoreAssignScreen::RowToChange(int groupid) const {
  const int index = IndexOfGroup(groupid);
  if (index < 0 || !m_listGroupInfos[index]->FirstAssignment()) return std::nullopt;
  const MultiChoreAssignInfo& row = *m_listGroupInfos[index];
  // The copy goes to the children the service has, whatever ticks wait for Apply.
  return ChoreGroupRow{*row.FirstAssignment(), row.StoredAssignees()};
}

void MultiChoreAssignScreen::OnDuplicateAssignment(int index) {
  if (index < 0 || index >= static_cast<int>(m_listGroupInfos.size())) return;
  // Unlike SaveChanges, this rebuild keeps m_listGroupInfos, so ticks waiting in the rows are
  // still pending after the copy is made.
  m_groupActions.Duplicate(m_listGroupInfos[index]->groupid(), [this] { Rebuild(); });
}

void MultiChoreAssignScreen::OnDeleteAssignment(int index) {
  if (index < 0 || index >= static_cast<int>(m_listGroupInfos.size())) return;
  // The group is remembered by its id, because its index may have changed by the time the deletion
  // is done.
  const int groupid = m_listGroupInfos[index]->groupid();
  m_groupActions.Delete(groupid, [this, groupid] {
    // The group is gone, and with it any ticks that waited for it.
    if (const int at = IndexOfGroup(groupid); at >= 0) m_setInfoAssignedChanged.erase(at);
    Rebuild();
  });
}

// ---- Help ----

std::vector<HelpInfo> MultiChoreAssignScreen::GetHelpInfos() {
  using T = HelpInfoType;
  std::vector<HelpInfo> infos;
  infos.push_back(HelpInfo::Make(Add, Tr("ASSIGNMENTS_SCREEN_HELP_ADD"), T::ARROW_UP));
  infos.push_back(HelpInfo::Make(HeaderNamePanel, Tr("ASSIGNMENTS_SCREEN_HELP_CHILD_NAMES"), T::ARROW_RIGHT));
  // With no row on the screen, the tips about a row's parts are left out, and the one for the tick
  // boxes also when no box is in view.
  if (auto* row = qobject_cast<MultiChoreAssignItem*>(AssignScroll->GetFirstVisibleItem())) {
    infos.push_back(HelpInfo::Make(row->Expander, Tr("ASSIGNMENTS_SCREEN_HELP_MORE_INFO"), T::ARROW_DOWN));
    infos.push_back(HelpInfo::Make(row->EditButton, Tr("ASSIGNMENTS_SCREEN_HELP_EDIT"), T::ARROW_DOWN));
    if (MultiChoreColumnCheckBox* box = row->GetFirstVisibleCheckbox())
      infos.push_back(HelpInfo::Make(box, Tr("ASSIGNMENTS_SCREEN_HELP_CHECKBOXES"), T::ARROW_UP).WhitenImages());
  }
  infos.push_back(HelpInfo::Make(Apply, Tr("ASSIGNMENTS_SCREEN_HELP_APPLY"), T::ARROW_DOWN));
  infos.push_back(HelpInfo::MakeWebHelpLinks(this, Tr("ASSIGNMENTS_SCREEN_MORE_HELP_LINKS")));
  return infos;
}

}  // namespace kelvo
