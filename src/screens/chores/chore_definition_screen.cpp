/*
 * Shows the chore library as a list and hands the picked chore to whoever opened the screen. Setup
 * stores the caller's callback, SetViewData takes the manager's definitions, and CreateView turns
 * them into rows whose taps come back through SelectDefinition. The manager's UpdatedDefinitions
 * signal leads to UpdateView, which drops the held definitions and loads the view again.
 */
#include "screens/chores/chore_definition_screen.h"

#include "core/chore_definitions_manager.h"
#include "platform/text_table.h"
#include "screens/framework/screen_manager.h"
#include "service/error_response.h"

namespace kelvo {

void ChoreDefinitionScreen::Init() {
  _navBar = NavigationBarType::Cancel;
  _showLock = true;
  _showHelp = true;
}

void ChoreDefinitionScreen::Setup(const ScreenSettingsPtr& settings) {
  if (const auto picker = std::dynamic_pointer_cast<ChoreDefinitionScreenSetting>(settings)) {
    _actionOnSelect = picker->OnDefinitionSelect;
  }
}

void ChoreDefinitionScreen::SetLocalization() {
  SetTitleStringId("CHORE_DEFINITION_SCREEN");
  Caption->SetText(Tr("CHORE_DEFINITION_SCREEN_TITLE"));
}

void ChoreDefinitionScreen::SubscribeEvents() {
  m_updates = connect(&ChoreDefinitions(), &ChoreDefinitionsManager::UpdatedDefinitions, this,
                      &ChoreDefinitionScreen::UpdateView);
}

void ChoreDefinitionScreen::UnsubscribeEvents() { disconnect(m_updates); }

bool ChoreDefinitionScreen::AppHasDataForView() const { return ChoreDefinitions().IsLoad(); }

void ChoreDefinitionScreen::SetViewData() { _choreDefinitions = ChoreDefinitions().Definitions(); }

void ChoreDefinitionScreen::CreateView() {
  std::vector<RowDataPtr> rows;
  // A view built while no definitions are held is treated as an empty library. Entries that are
  // null or have no name get no row, so a library of only such entries counts as empty too.
  for (const ChoreDefinitionPtr& entry : _choreDefinitions.value_or(std::vector<ChoreDefinitionPtr>())) {
    if (!entry || entry->name.isEmpty()) continue;
    auto row = std::make_shared<ChoreDefinitionInfo>();
    row->ChoreDefinition = entry;
    row->ActionOnClick = {this, [this](const ChoreDefinitionPtr& picked) { SelectDefinition(picked); }};
    rows.push_back(std::move(row));
  }
  const bool empty = rows.empty();
  // The exchange stores the new value before the signal, so a handler that reads IsEmpty sees it;
  // a rebuild that leaves emptiness unchanged emits nothing.
  if (std::exchange(m_empty, empty) != empty) emit emptyChanged();
  List->ClearData();
  List->SetupData(std::move(rows), false, 5, 1);
}

void ChoreDefinitionScreen::LoadData(bool background, Callback<bool> callback) {
  if (!background) Screens().ShowLoadingScreen();
  ChoreDefinitions().LoadDefinitions(LoadSucceeded(background, callback), LoadFailed(background, callback));
}

// A changed library shows at once.
void ChoreDefinitionScreen::UpdateView() {
  if (m_bLoadingData) return;
  // Without the reset, ViewHasData would stay true on the old definitions.
  ClearViewData();
  LoadView(false);
}

void ChoreDefinitionScreen::SelectDefinition(const ChoreDefinitionPtr& entry) {
  _actionOnSelect(entry);
  PopPanel(true);
}

std::vector<HelpInfo> ChoreDefinitionScreen::GetHelpInfos() {
  const std::vector<BaseScrollItem*> rows = List->Items();
  if (rows.empty()) return {HelpInfo::Make(this, Tr("CHORE_DEFINITION_SCREEN_HELP_EMPTY"), HelpInfoType::TEXT_ONLY)};
  std::vector<HelpInfo> infos{HelpInfo::Make(this, Tr("CHORE_DEFINITION_SCREEN_HELP_SELECT"), HelpInfoType::TEXT_ONLY)};
  // The arrow points at the first row's delete button, so it is added only when that row is a
  // ChoreDefinitionItem.
  if (auto* first = qobject_cast<ChoreDefinitionItem*>(rows.front())) {
    infos.push_back(
        HelpInfo::Make(first->DeleteButton, Tr("CHORE_DEFINITION_SCREEN_HELP_DELETE"), HelpInfoType::ARROW_UP));
  }
  return infos;
}

}  // namespace kelvo
