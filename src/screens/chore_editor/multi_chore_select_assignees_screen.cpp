/*
 * Fills a scrolling list with a row for each offered child and writes every tick straight into the
 * set held by the opener's settings record. Setup stores that record, CreateView builds the rows
 * from it, and the result block passes the same set to the opener's action. Rows left from an
 * earlier build are reused in order, so the child a row stands for can change.
 */
#include "screens/chore_editor/multi_chore_select_assignees_screen.h"

#include "controls/templates.h"
#include "controls/ui_set_extensions.h"
#include "platform/text_table.h"

namespace kelvo {

void MultiChoreSelectAssigneeItem::componentComplete() {
  ComponentExt::componentComplete();
  connect(check, &Toggle::onValueChanged, this, &MultiChoreSelectAssigneeItem::OnSelected);
}

// The box is set while a reused row still holds the previous child's key and callback, so it must
// go through Set and not act like a tap.
void MultiChoreSelectAssigneeItem::setData(bool selected, const Allowance& child,
                                           std::function<void(int, bool)> onSelected) {
  UISetExtensions::Set(check, selected);
  m_allowancepk = child.allowancepk;
  m_selectedBlock = std::move(onSelected);
  nameText->SetText(child.name);
  UISetExtensions::SetObjectTitle(check, child.name);
  // A picture that arrives after the row shows another child is dropped by the picture itself.
  picture->Show(child);
}

void MultiChoreSelectAssigneeItem::OnSelected(bool selected) {
  // Until setData has run there is no callback, and a tap changes nothing.
  if (m_selectedBlock) m_selectedBlock(m_allowancepk, selected);
}

MultiChoreSelectAssigneesScreen::MultiChoreSelectAssigneesScreen(QQuickItem* parent)
    : BaseFadeInFadeOutResultDialog(parent) {}

void MultiChoreSelectAssigneesScreen::Setup(const ScreenSettingsPtr& settings) {
  // Settings of another type leave this null: the list is then empty and OK reports nothing.
  m_settings = std::dynamic_pointer_cast<MultiChoreSelectAssigneesScreenSettings>(settings);
}

void MultiChoreSelectAssigneesScreen::SetLocalization() {
  BaseFadeInFadeOutResultDialog::SetLocalization();
  TitleText->SetText(Tr("SELECT_ASSIGNEES_SCREEN_TITLE"));
}

void MultiChoreSelectAssigneesScreen::CreateView() { UpdateAssigneesList(); }

std::vector<MultiChoreSelectAssigneeItem*> MultiChoreSelectAssigneesScreen::Items() const {
  std::vector<MultiChoreSelectAssigneeItem*> items;
  for (QQuickItem* child : ScrollContent->childItems()) {
    if (auto* item = qobject_cast<MultiChoreSelectAssigneeItem*>(child)) items.push_back(item);
  }
  return items;
}

void MultiChoreSelectAssigneesScreen::UpdateAssigneesList() {
  std::vector<MultiChoreSelectAssigneeItem*> rows = Items();
  const std::vector<AllowancePtr> offered = m_settings ? m_settings->Allowances : std::vector<AllowancePtr>{};
  while (rows.size() > offered.size()) {
    // Detaching comes first because deleteLater destroys the row only back in the event loop, and
    // until then Items would still count it.
    rows.back()->setParentItem(nullptr);
    rows.back()->deleteLater();
    rows.pop_back();
  }
  for (size_t i = 0; i < offered.size(); ++i) {
    // With three rows and five children, the first three rows are refilled and two are made, at i
    // = 3 and i = 4.
    if (i == rows.size()) rows.push_back(Templates::Make<MultiChoreSelectAssigneeItem>(ItemTemplate, ScrollContent));
    const Allowance& child = *offered[i];
    rows[i]->setData(m_settings->Selected.contains(child.allowancepk), child, [this](int pk, bool selected) {
      if (!m_settings) return;
      if (selected) {
        m_settings->Selected.insert(pk);
      } else {
        m_settings->Selected.erase(pk);
      }
    });
  }
}

void MultiChoreSelectAssigneesScreen::InvokeResultBlock() {
  if (m_settings && m_settings->ResultAction) m_settings->ResultAction(m_settings->Selected);
}

}  // namespace kelvo
