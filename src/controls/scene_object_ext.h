#pragma once

#include <QQuickItem>
#include <vector>

namespace kelvo {

class CaptionedItem;

// Looks things up in an item and the items shown under it, depth first.
namespace SceneObjectExt {

// `obj` and its descendants, without the hidden ones. While `obj` itself is hidden, all of them.
std::vector<QQuickItem*> ActiveItems(QQuickItem* obj);

// The first item with a plain text, or else the first marked-up label. Icons don't count.
CaptionedItem* FindCaption(QQuickItem* obj);
// Shows `text` there literally. Does nothing without an object or a caption.
void SetText(QQuickItem* obj, const QString& text);

// The item itself and the helper objects that it owns, as far as they implement T.
template <typename T>
std::vector<T*> GetInterfaces(QQuickItem* obj) {
  std::vector<T*> found;
  if (!obj) return found;
  if (auto* self = dynamic_cast<T*>(obj)) found.push_back(self);
  for (QObject* helper : obj->children()) {
    auto* match = qobject_cast<QQuickItem*>(helper) ? nullptr : dynamic_cast<T*>(helper);
    if (match) found.push_back(match);
  }
  return found;
}

template <typename T>
std::vector<T*> GetInterfacesInChildren(QQuickItem* obj) {
  std::vector<T*> found;
  for (QQuickItem* item : ActiveItems(obj)) {
    for (T* match : GetInterfaces<T>(item)) found.push_back(match);
  }
  return found;
}

template <typename T>
T* GetInterface(QQuickItem* obj) {
  const std::vector<T*> found = GetInterfaces<T>(obj);
  return found.empty() ? nullptr : found.front();
}

template <typename T>
T* GetInterfaceInChildren(QQuickItem* obj) {
  const std::vector<T*> found = GetInterfacesInChildren<T>(obj);
  return found.empty() ? nullptr : found.front();
}

}  // namespace SceneObjectExt
}  // namespace kelvo
