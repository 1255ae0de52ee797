/*
 * Fills the menu of one account row: Setup takes the row's index and three callbacks from the
 * settings, and OnStart ties each button to the callback that is given that index.
 */
#include "screens/children/additional_account_edit_popup_menu_screen.h"

#include "platform/text_table.h"

namespace kelvo {

AdditionalAccountEditPopupMenuScreen::AdditionalAccountEditPopupMenuScreen(QQuickItem* parent)
    : PopupMenuScreen(parent) {}

AdditionalAccountEditPopupMenuScreen::~AdditionalAccountEditPopupMenuScreen() = default;

void AdditionalAccountEditPopupMenuScreen::Setup(const ScreenSettingsPtr& settings) {
  const auto record = std::dynamic_pointer_cast<AdditionalAccountEditPopupMenuScreenSettings>(settings);
  // Settings of another type leave the menu unopened and its fields as they were.
  if (!record) return;
  m_index = record->Index;
  Open(record->ScreenRect);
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
  // The lambdas read the members when a button is chosen, so they use what Setup stored last.
  Offer(EditButton, [this] { m_editAction(m_index); });
  Offer(TransferButton, [this] { m_transferAction(m_index); });
  Offer(DeleteButton, [this] { m_deleteAction(m_index); });
}

}  // namespace kelvo
