/*
 * Lets a parent choose one of five sort orders, drag the children into the family's own order, and
 * send both together. A toggle's position in OrderToggles() is the number held in _sortOrder, so
 * loading, selecting and saving rest on that one list. Choosing a toggle or moving a row marks the
 * screen as changed, which enables the save button. SaveChanges reads the sequence from the row
 * views themselves and clears the mark only when the save has succeeded.
 */
#include "screens/children/child_order_screen.h"

#include <algorithm>

#include "core/allowances_manager.h"
#include "core/profile_manager.h"
#include "model/user_profile.h"
#include "platform/text_table.h"
#include "screens/framework/screen_manager.h"
#include "service/error_response.h"

namespace kelvo {

ChildOrderScreen::ChildOrderScreen(QQuickItem* parent) : BaseScreen(parent) {}

ChildOrderScreen::~ChildOrderScreen() = default;

void ChildOrderScreen::Init() {
  _navBar = NavigationBarType::Back;
  // The list is dereferenced here, so its QML property must be set before Init runs. The screen
  // hands itself over as the ReorderHandler, which is how a finished drag gets to OnRowMoved.
  m_reorder = std::make_unique<DragReorderOf<ChildOrderItem>>(*ScrollChildren, *this, DragIndicatorTemplate, *this);
}

std::vector<Toggle*> ChildOrderScreen::OrderToggles() const {
  // Position is meaning here: 0 is the highest total first, and 4 is the custom order, which must
  // stay equal to kCustomOrder. Moving an entry would make a stored setting select another toggle.
  return {TotalHighestFirst, TotalLowestFirst, NameAscending, NameDescending, CustomOrder};
}

void ChildOrderScreen::OnStart() {
  const std::vector<Toggle*> toggles = OrderToggles();
  for (int order = 0; order < static_cast<int>(toggles.size()); ++order) {
    connect(toggles[order], &Toggle::onValueChanged, this, [this, order](bool on) { SetSortOrder(on, order); });
  }
  // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): the analyzer takes a nested lambda's this for null
  connect(SaveButton, &Button::Clicked, this, [this] { SaveChanges({this, [this] { PopPanel(true); }}); });
  UpdateSaveButton();
}

void ChildOrderScreen::SetLocalization() {
  SetTitleStringId("CHILD_ORDER_SCREEN");
  SetToggleTitle(TotalHighestFirst, Tr("CHILD_ORDER_SCREEN_TOTAL_HIGHEST"));
  SetToggleTitle(TotalLowestFirst, Tr("CHILD_ORDER_SCREEN_TOTAL_LOWEST"));
  SetToggleTitle(NameAscending, Tr("CHILD_ORDER_SCREEN_NAME_ASCENDING"));
  SetToggleTitle(NameDescending, Tr("CHILD_ORDER_SCREEN_NAME_DESCENDING"));
  SetToggleTitle(CustomOrder, Tr("CHILD_ORDER_SCREEN_CUSTOM_ORDER"));
  HowToReorder->SetText(Tr("CHILD_ORDER_SCREEN_HOW_TO_REORDER"));
  SetButtonTitle(SaveButton, Tr("CHILD_ORDER_SCREEN_SAVE"));
}

void ChildOrderScreen::SetViewData() {
  // Without a current user _sortOrder keeps its value; after ClearViewData that is -1, for which
  // ViewHasData reports false.
  if (const UserProfilePtr profile = Profiles().CurrentUser()) _sortOrder = profile->ChildSort();
}

void ChildOrderScreen::CreateView() {
  SelectCurrentOrder();
  SetChildOrderViews();
}

// The rows always stand in the family's own order, whichever order is chosen.
void ChildOrderScreen::SetChildOrderViews() {
  std::vector<AllowancePtr> children = Allowances().Allowances();
  // The vector is a copy, so sorting it leaves the manager's list as it was. The sort is stable:
  // children with equal order values keep the sequence in which the manager lists them.
  std::ranges::stable_sort(children, {}, [](const AllowancePtr& child) { return child->order; });
  m_listChildOrderInfos.clear();
  for (const AllowancePtr& child : children) m_listChildOrderInfos.push_back(std::make_shared<ChildOrderInfo>(*child));
  ScrollChildren->ClearData();
  if (!m_listChildOrderInfos.empty()) {
    ScrollChildren->SetupData(m_listChildOrderInfos);
    ScrollChildren->Show();
  }
  // SelectCurrentOrder has already made this call, but before the rows were filled in; the hint
  // depends on their number, so it has to be worked out again.
  UpdateScrollChildrenControls();
}

void ChildOrderScreen::SelectCurrentOrder() {
  const std::vector<Toggle*> toggles = OrderToggles();
  // An order outside 0 to 4, such as the cleared -1, selects no toggle, and the list is then
  // treated as not custom.
  if (_sortOrder >= 0 && _sortOrder < static_cast<int>(toggles.size())) toggles[_sortOrder]->Set(true, false);
  UpdateScrollChildrenControls();
}

// Choosing again the order that the screen opened with counts as a change too.
void ChildOrderScreen::SetSortOrder(bool on, int order) {
  // A toggle going off is no choice; only the one going on names the new order.
  if (!on) return;
  _sortOrder = order;
  SetChangesMade(true);
  UpdateScrollChildrenControls();
  UpdateSaveButton();
}

// Outside the custom order the rows stay visible but are dimmed, disabled and not scrollable. The
// hint also needs two rows, since a single child leaves nothing to rearrange.
void ChildOrderScreen::UpdateScrollChildrenControls() {
  const bool custom = _sortOrder == kCustomOrder;
  ScrollChildren->SetScrollEnabled(custom);
  ScrollChildrenFader->setOpacity(custom ? 1 : 0.5);
  ScrollChildrenFader->setEnabled(custom);
  HowToReorder->setVisible(custom && m_listChildOrderInfos.size() > 1);
}

void ChildOrderScreen::UpdateSaveButton() { SetButtonEnabled(SaveButton, ChangesMade()); }

// The positions aren't needed, because SaveChanges takes the sequence from the rows.
void ChildOrderScreen::OnRowMoved(ChildOrderItem&, int, int) {
  SetChangesMade(true);
  UpdateSaveButton();
}

std::vector<ChildOrderItem*> ChildOrderScreen::Rows() { return ScrollChildren->Items(); }

void ChildOrderScreen::SaveChanges(Callback<> onSaved) {
  std::vector<int> keys;
  // The sequence of the keys is the family's order: rows with keys 7, 3 and 9 from the top are
  // sent as 7, 3, 9.
  for (const ChildOrderItem* row : Rows()) keys.push_back(row->AllowancePk());
  Screens().ShowLoadingScreen();
  Profiles().UpdateSortOrder(_sortOrder, keys,
                             {this,
                              [this, onSaved] {
                                Screens().HideLoadingScreen();
                                // Cleared before onSaved runs, so that whatever it does, such as
                                // closing the panel, finds no unsaved changes.
                                SetChangesMade(false);
                                UpdateSaveButton();
                                onSaved();
                              }},
                             {this, [](const ErrorResponsePtr& error) {
                                // A failure leaves the change mark set, so the parent can press
                                // Save again.
                                ScreenManager::Instance().HideLoadingScreen();
                                auto alert = std::make_shared<AlertScreenSettings>();
                                alert->Title = Tr("CHILD_ORDER_SCREEN_SETTING_FAILED");
                                alert->Text = error ? error->GetErrorMessage() : QString();
                                alert->AcceptAction = [error] {
                                  if (error) error->FinishedHandlingError();
                                };
                                ScreenManager::Instance().ShowAlert(alert);
                              }});
}

std::vector<HelpInfo> ChildOrderScreen::GetHelpInfos() {
  std::vector<HelpInfo> infos;
  infos.push_back(HelpInfo::Make(SortOptions, Tr("CHILD_ORDER_SCREEN_HELP_SELECT"), HelpInfoType::ARROW_UP)
                      .WhitenText()
                      .WhitenImages());
  if (m_listChildOrderInfos.size() > 1) {
    infos.push_back(HelpInfo::Make(CustomOrder, Tr("CHILD_ORDER_SCREEN_HELP_CUSTOM"), HelpInfoType::ARROW_UP)
                        .WhitenText()
                        .WhitenImages());
  }
  infos.push_back(HelpInfo::Make(SaveButton, Tr("COMMON_HELP_SAVE"), HelpInfoType::ARROW_DOWN));
  return infos;
}

}  // namespace kelvo
