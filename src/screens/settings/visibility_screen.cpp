/*
 * Lets the user choose which children this device shows, with one row for each child and one for
 * all of them. Until Save the choice lives only in the rows' toggles; SaveChanges then writes it
 * to LocalDataKeeper. The row for all sets every child, and a change to a child works out the row
 * for all again.
 */
#include "screens/settings/visibility_screen.h"

#include <algorithm>

#include "controls/templates.h"
#include "core/allowances_manager.h"
#include "core/local_data_keeper.h"
#include "core/profile_manager.h"
#include "platform/text_table.h"
#include "screens/framework/screen_manager.h"

namespace kelvo {

void VisibilityItem::Setup(const QString& name, int allowancePk, bool visible,
                           Callback<VisibilityItem*, bool> onVisible) {
  Name->SetText(name);
  m_allowancePk = allowancePk;
  visibleToggle->Set(visible, false);
  onVisibleAction = std::move(onVisible);
  // The unique connection keeps a second Setup of the same row from reporting each change twice.
  connect(visibleToggle, &Toggle::onValueChanged, this, &VisibilityItem::OnToggle, Qt::UniqueConnection);
}

void VisibilityItem::OnToggle(bool on) {
  // The callback may destroy this row; the guarded pointer then turns null and the row's members
  // are left alone.
  const QPointer<VisibilityItem> self(this);
  onVisibleAction(this, on);
  // If the callback switched the toggle on again, the user's choice of off wins.
  if (self && !on && visibleToggle->IsOn()) visibleToggle->Set(false, false);
}

VisibilityScreen::VisibilityScreen(QQuickItem* parent) : BaseScreen(parent) {}

void VisibilityScreen::Init() {
  _navBar = NavigationBarType::Back;
  _showLock = true;
  _showHelp = false;
}

void VisibilityScreen::OnStart() { connect(SaveButton, &Button::Clicked, this, &VisibilityScreen::OnSavePressed); }

void VisibilityScreen::SetLocalization() {
  SetTitleStringId("VISIBILITY_SCREEN");
  childListInfoLabel->SetText(Tr("VISIBILITY_SCREEN_INFO"));
  SetButtonTitle(SaveButton, Tr("CHILD_ORDER_SCREEN_SAVE"));
  // The row for all doesn't exist before the first CreateView.
  if (m_all) m_all->Name->SetText(Tr("COMMON_ALL_CHILDREN"));
}

std::vector<VisibilityItem*> VisibilityScreen::ChildRows() const {
  std::vector<VisibilityItem*> rows;
  for (const auto& row : m_rows) {
    if (row) rows.push_back(row);
  }
  return rows;
}

VisibilityItem* VisibilityScreen::MakeRow() { return Templates::Make<VisibilityItem>(RowTemplate, Content); }

void VisibilityScreen::ClearViewData() {
  // The old rows stay in place; lowering the flag only makes ViewHasData answer false, and
  // CreateView replaces them.
  m_built = false;
  SetChangesMade(false);
}

void VisibilityScreen::CreateView() {
  m_built = true;
  // Deletion waits for the event loop, so a row that is still handling its own signal isn't
  // destroyed under it.
  if (m_all) m_all->deleteLater();
  for (const auto& row : m_rows) {
    if (row) row->deleteLater();
  }
  m_rows.clear();
  m_all = MakeRow();
  if (!m_all) return;
  // Starts as off; MarkAll sets the real state once the children's rows exist.
  m_all->Setup(Tr("COMMON_ALL_CHILDREN"), 0, false, {this, [this](VisibilityItem*, bool on) { OnAllChanged(on); }});
  const LocalDataKeeper& store = LocalDataKeeper::Instance();
  for (const AllowancePtr& child : Allowances().SortedAllowances()) {
    VisibilityItem* row = MakeRow();
    row->Setup(child->name, child->allowancepk, store.IsVisibilityChild(child->allowancepk),
               {this, [this](VisibilityItem*, bool) { OnChildChanged(); }});
    m_rows.push_back(row);
  }
  MarkAll();
}

void VisibilityScreen::MarkAll() {
  const std::vector<VisibilityItem*> rows = ChildRows();
  // With children on, on and off the row for all is off. With no children it is on, since all_of
  // is true for an empty list.
  m_all->visibleToggle->Set(std::ranges::all_of(rows, [](const VisibilityItem* row) { return row->IsOn(); }), false);
}

void VisibilityScreen::OnAllChanged(bool on) {
  SetChangesMade(true);
  for (VisibilityItem* row : ChildRows()) row->visibleToggle->Set(on, false);
}

void VisibilityScreen::OnChildChanged() {
  SetChangesMade(true);
  MarkAll();
}

void VisibilityScreen::SaveChanges(Callback<> onSaved) {
  // The toggles are read when this callback runs, not when Save is pressed. onSaved is captured by
  // value, so it is still there if that happens later.
  Screens().DoWithPermission({this, [this, onSaved] {
                                LocalDataKeeper& store = LocalDataKeeper::Instance();
                                for (const VisibilityItem* row : ChildRows()) {
                                  store.SetVisibilityChild(row->AllowancePk(), row->IsOn());
                                }
                                // Comes after the whole loop, so whoever reads the store on a
                                // refresh finds the new choice complete.
                                Profiles().OnRefreshedProfile();
                                // Cleared before onSaved, because the Save button's callback pops
                                // this screen and it should no longer count as edited by then.
                                SetChangesMade(false);
                                onSaved();
                              }});
}

void VisibilityScreen::OnSavePressed() {
  SaveChanges({this, [this] { PopPanel(true); }});
}

}  // namespace kelvo
