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
  // Without a photo of its own the row says so, rather than showing a picture the parent never chose.
  if (entry) {
    Picture->RemotePicture::Show(entry->image);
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
  // The library is the parents': once the lock is closed a delete asks for the passcode first.
  confirm->ConfirmAction = {this, [this] {
                              ScreenManager::Instance().DoWithPermission({this, [this] { RemoveItem(); }});
                            }};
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
        BaseScreen::ShowError(Tr("CHORE_DEFINITION_SCREEN_DELETE_FAILED"), error);
      });
}

}  // namespace kelvo
