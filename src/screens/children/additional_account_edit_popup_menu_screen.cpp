#include "screens/children/additional_account_edit_popup_menu_screen.h"

#include "platform/text_table.h"

namespace kelvo {

AdditionalAccountEditPopupMenuScreen::AdditionalAccountEditPopupMenuScreen(QQuickItem* parent)
    : PopupMenuScreen(parent) {}

AdditionalAccountEditPopupMenuScreen::~AdditionalAccountEditPopupMenuScreen() = default;

void AdditionalAccountEditPopupMenuScreen::Setup(const ScreenSettingsPtr& settings) {
  const auto record = std::dynamic_pointer_cast<AdditionalAccountEditPopupMenuScreenSettings>(settings);
  if (!record) return;
  Open(record->Index, record->ScreenRect);
  m_editAction = record->EditAction;
  m_transferAction = record->TransferAction;
  m_deleteAction = record->DeleteAction;
}

void AdditionalAccountEditPopupMenuScreen::SetLocalization() {
  SetButtonTitle(EditButton, Tr("COMMON_EDIT"));
  SetButtonTitle(TransferButton, Tr("COMMON_TRANSFER"));
  SetButtonTitle(DeleteButton, Tr("COMMON_DELETE"));
}

void AdditionalAccountEditPopupMenuScreen::OnStart() {
  PopupMenuScreen::OnStart();
  Offer(EditButton, &m_editAction);
  Offer(TransferButton, &m_transferAction);
  Offer(DeleteButton, &m_deleteAction);
}

}  // namespace kelvo
