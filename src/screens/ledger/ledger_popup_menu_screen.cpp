/*
 * Turns the settings of a tapped row into a menu: it keeps the row's record and four optional
 * actions, shows a button for each action that is set, and runs the chosen one with that record.
 */
#include "screens/ledger/ledger_popup_menu_screen.h"

#include "platform/text_table.h"

namespace kelvo {

LedgerPopupMenuScreen::LedgerPopupMenuScreen(QQuickItem* parent) : PopupMenuScreen(parent) {}

LedgerPopupMenuScreen::~LedgerPopupMenuScreen() = default;

void LedgerPopupMenuScreen::Setup(const ScreenSettingsPtr& settings) {
  const auto record = std::dynamic_pointer_cast<LedgerPopupMenuScreenSettings>(settings);
  // Settings of another type leave the menu unopened, with its record and actions unchanged.
  if (!record) return;
  m_info = record->Info;
  Open(record->ScreenRect);
  m_editAction = record->EditAction;
  m_approveAction = record->ApproveAction;
  m_unapproveAction = record->UnapproveAction;
  m_deleteAction = record->DeleteAction;
  // Only the choices that the row allows are offered, and the menu is measured without the others.
  for (const auto& [button, choice] :
       {std::pair{EditButton, &m_editAction}, std::pair{ApproveButton, &m_approveAction},
        std::pair{UnapproveButton, &m_unapproveAction}, std::pair{DeleteButton, &m_deleteAction}}) {
    button->setVisible(static_cast<bool>(*choice));
    if (*choice)
      Offer(button, [this, action = choice] {
        // `action` points at a member of this screen, so it stays valid after the loop's list of
        // pairs is gone, until the tap comes.
        if (m_info) (*action)(*m_info);
      });
  }
}

void LedgerPopupMenuScreen::SetLocalization() {
  SetButtonTitle(EditButton, Tr("COMMON_EDIT"));
  SetButtonTitle(ApproveButton, Tr("COMMON_APPROVE"));
  SetButtonTitle(UnapproveButton, Tr("COMMON_UNAPPROVE"));
  SetButtonTitle(DeleteButton, Tr("COMMON_DELETE"));
}

}  // namespace kelvo
