#include "screens/chores/chore_definition_item.h"

#include "core/chore_definitions_manager.h"
#include "platform/text_table.h"
#include "screens/framework/screen_manager.h"
#include "service/error_response.h"

namespace kelvo {

void ChoreDefinitionItem::DoSetupContent() {
  for (const QMetaObject::Connection& connection : m_buttons) disconnect(connection);
  m_buttons.clear();
  const auto* info = DataAs<ChoreDefinitionInfo>();
  const ChoreDefinitionPtr entry = info ? info->ChoreDefinition : nullptr;
  Name->SetText(entry ? entry->name : QString());
  Description->SetText(entry ? entry->desc : QString());
  NoPhoto->SetText(Tr("NEW_CHORE_SCREEN_NO_PHOTO"));
  // Without a photo of its own the chore shows its theme.
  if (entry) {
    Picture->Show(entry->image, entry->theme, entry->name);
  } else {
    Picture->Clear();
  }
  m_buttons = {
      connect(DeleteButton, &kelvo::Button::Clicked, this, &ChoreDefinitionItem::AskRemove),
      connect(Button, &kelvo::Button::Clicked, this,
              [this] {
                if (const auto* picked = DataAs<ChoreDefinitionInfo>()) picked->ActionOnClick(picked->ChoreDefinition);
              }),
  };
}

void ChoreDefinitionItem::AskRemove() {
  auto confirm = std::make_shared<AlertConfirmationScreenSettings>();
  confirm->Title = Tr("COMMON_DELETE");
  confirm->Question = Tr("CHORE_DEFINITION_SCREEN_CONFIRM_DELETE");
  confirm->ConfirmAction = {this, [this] { RemoveItem(); }};
  ScreenManager::Instance().ShowAlert(confirm);
}

void ChoreDefinitionItem::RemoveItem() {
  const auto* info = DataAs<ChoreDefinitionInfo>();
  if (!info || !info->ChoreDefinition) return;
  ScreenManager& screens = ScreenManager::Instance();
  screens.ShowLoadingScreen();
  // The screen rebuilds on the library's own notice; the row may be gone by the time the answer comes.
  ChoreDefinitionsManager::Instance().RemoveDefinition(
      info->ChoreDefinition->pk, [] { ScreenManager::Instance().HideLoadingScreen(); },
      [](const ErrorResponsePtr& error) {
        ScreenManager::Instance().HideLoadingScreen();
        auto alert = std::make_shared<AlertScreenSettings>();
        alert->Title = Tr("CHORE_DEFINITION_SCREEN_DELETE_FAILED");
        alert->Text = error ? error->GetErrorMessage() : QString();
        alert->AcceptAction = [error] {
          if (error) error->FinishedHandlingError();
        };
        ScreenManager::Instance().ShowAlert(alert);
      });
}

}  // namespace kelvo
