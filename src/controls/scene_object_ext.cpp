/*
 * Walks an item's tree, parents before children, to find the caption that stands for the item and
 * to replace its text. SetText goes through FindCaption, which searches the items that ActiveItems
 * lists.
 */
#include "controls/scene_object_ext.h"

#include "controls/label.h"

namespace kelvo::SceneObjectExt {
namespace {

void Collect(QQuickItem* item, bool skipHidden, std::vector<QQuickItem*>& items) {
  items.push_back(item);
  for (QQuickItem* child : item->childItems()) {
    if (!skipHidden || child->isVisible()) Collect(child, skipHidden, items);
  }
}

bool HasMarkup(const CaptionedItem* caption) {
  const auto* label = qobject_cast<const Label*>(caption);
  return label && label->HasMarkup();
}

}  // namespace

std::vector<QQuickItem*> ActiveItems(QQuickItem* obj) {
  std::vector<QQuickItem*> items;
  // Children of a hidden item count as hidden too, so skipping them here would leave nothing but
  // `obj`.
  if (obj) Collect(obj, obj->isVisible(), items);
  return items;
}

CaptionedItem* FindCaption(QQuickItem* obj) {
  CaptionedItem* markedUp = nullptr;
  for (CaptionedItem* caption : GetInterfacesInChildren<CaptionedItem>(obj)) {
    if (const auto* label = qobject_cast<Label*>(caption); label && label->IsIcon()) continue;
    if (!HasMarkup(caption)) return caption;
    if (!markedUp) markedUp = caption;
  }
  return markedUp;
}

void SetText(QQuickItem* obj, const QString& text) {
  // In a marked-up label an unescaped "<b>" would be read as a tag.
  if (CaptionedItem* caption = FindCaption(obj)) caption->SetText(HasMarkup(caption) ? EscapeMarkup(text) : text);
}

}  // namespace kelvo::SceneObjectExt
