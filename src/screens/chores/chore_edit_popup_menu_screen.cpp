/*
 * Offers Edit, Duplicate and Delete for one row and calls the opener's matching callback with that
 * row's index; Setup takes index and callbacks from the settings, and settings of another type
 * change nothing.
 */
#include "screens/chores/chore_edit_popup_menu_screen.h"

#include "platform/text_table.h"

namespace kelvo {

ChoreEditPopupMenuScreen::ChoreEditPopupMenuScreen(QQuickItem* parent) : PopupMenuScreen(parent) {}

ChoreEditPopupMenuScreen::~ChoreEditPopupMenuScreen() = default;

void ChoreEditPopupMenuScreen::Setup(const ScreenSettingsPtr& settings) {
  const auto record = std::dynamic_pointer_cast<ChoreEditPopupMenuScreenSettings>(settings);
  if (!record) return;
  m_index = record->Index;
  Open(record->ScreenRect);
  m_editAction = record->EditAction;
  m_duplicateAction = record->DuplicateAction;
  m_deleteAction = record->DeleteAction;
}

void ChoreEditPopupMenuScreen::SetLocalization() {
  SetButtonTitle(EditButton, Tr("COMMON_EDIT"));
  SetButtonTitle(DuplicateButton, Tr("COMMON_DUPLICATE"));
  SetButtonTitle(DeleteButton, Tr("COMMON_DELETE"));
}

void ChoreEditPopupMenuScreen::OnStart() {
  PopupMenuScreen::OnStart();
  // The lambdas capture the screen and not the values, so index and callback are read when the
  // choice runs.
  Offer(EditButton, [this] { m_editAction(m_index); });
  Offer(DuplicateButton, [this] { m_duplicateAction(m_index); });
  Offer(DeleteButton, [this] { m_deleteAction(m_index); });
}

}  // namespace kelvo
