/*
 * Runs a drop-down whose caption and entries are row views made from two templates, and leaves
 * filling them to SetupItem. The caption row is made at the first refresh and refilled at later
 * ones. Each entry gets an action that leads from FireSelectedAction to OnSelectItem with its
 * index.
 */
#include "controls/tq_super_drop_down.h"

#include "controls/templates.h"
#include "platform/log.h"

namespace kelvo {

void AbstractItemBase::FireSelectedAction(bool isselected) {
  if (isselected && selectedAction) selectedAction(m_index);
}

void SuperDropDownBase::RefreshShownValue() {
  if (!m_captionItem) {
    if (!CaptionTemplate || !CaptionParent) {
      Log::Error("The drop-down's caption template is not set");
      return;
    }
    m_captionItem = Templates::Make<AbstractItemBase>(CaptionTemplate, CaptionParent);
    const auto fit = [parent = CaptionParent, caption = m_captionItem.data()] { caption->setSize(parent->size()); };
    // The caption row is the context of both connections, so they end with it and `fit` isn't
    // called for a destroyed row.
    connect(CaptionParent, &QQuickItem::widthChanged, m_captionItem, fit);
    connect(CaptionParent, &QQuickItem::heightChanged, m_captionItem, fit);
    fit();
  }
  // The caption has no place in the list: its index is -1, and with an empty action
  // FireSelectedAction does nothing.
  SetupItem(m_captionItem, ShownIndex(), -1, false, {});
}

bool SuperDropDownBase::CheckTemplate() {
  if (ItemTemplate) return true;
  Log::Error("The drop-down has no entry template");
  return false;
}

QQuickItem* SuperDropDownBase::CreateItem(int index, QQuickItem* content) {
  auto* entry = Templates::Make<AbstractItemBase>(ItemTemplate, content);
  entry->setObjectName("Item " + QString::number(index));
  SetupItem(entry, index, index, index == m_Value, [this](int picked) { OnSelectItem(picked); });
  return entry;
}

QQuickItem* SuperDropDownBase::SelectableOf(QQuickItem* entry) const {
  QQuickItem* selectable = static_cast<AbstractItemBase*>(entry)->selectable();
  return selectable ? selectable : entry;
}

bool SuperDropDownBase::IsChosen(QQuickItem* entry) const { return static_cast<AbstractItemBase*>(entry)->selected(); }

void SuperDropDownBase::SetChosen(QQuickItem* entry, bool chosen) {
  static_cast<AbstractItemBase*>(entry)->setSelected(chosen);
}

}  // namespace kelvo
