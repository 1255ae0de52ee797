/*
 * Sets the values of controls and answers geometric questions about items on the canvas: whether
 * one belongs to it, lies within its bounds, or would receive a press. Every canvas question
 * starts with GetTopCanvas, and a null from it turns the answer into false. HitsAt walks the item
 * tree from front to back, and IsTopUnder reads its list to see what lies in front at the middle
 * of an item.
 */
#include "controls/ui_set_extensions.h"

#include <QQmlProperty>
#include <algorithm>

#include "controls/canvas_utility.h"
#include "controls/input_blocker.h"
#include "controls/scene_object_ext.h"
#include "controls/scrollbar.h"
#include "controls/slider.h"
#include "controls/toggles/toggle.h"
#include "controls/tq_drop_down.h"

namespace kelvo::UISetExtensions {
namespace {

QRectF SceneRect(const QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); }

// Qt's text item asks for every press, only to turn down those that aren't on a link.
bool TakesPresses(const QQuickItem* item) {
  return item->isEnabled() && item->acceptedMouseButtons() != Qt::NoButton && !item->inherits("QQuickText");
}

}  // namespace

void Set(Toggle* toggle, bool value, bool sendCallback) { toggle->Set(value, sendCallback); }

void Set(Slider* slider, double value, bool sendCallback) { slider->Set(value, sendCallback); }

void Set(Scrollbar* bar, double value, bool sendCallback) { bar->Set(value, sendCallback); }

void Set(TQDropDown* dropDown, int index) { dropDown->Set(index, false); }

void SetObjectTitle(QQuickItem* object, const QString& text) { SceneObjectExt::SetText(object, text); }

void SetTextMinWidth(QQuickItem* component) {
  const CaptionedItem* caption = SceneObjectExt::FindCaption(component);
  // Without a caption the minimum goes back to 0, which clears an earlier one. A caption 120 wide
  // in a component of implicit width 80 gives 120.
  const double width = caption ? std::max(caption->implicitWidth(), component->implicitWidth()) : 0;
  // Layout is an attached property, so its name can be resolved only through the imports of the
  // component's own QML context.
  QQmlProperty::write(component, "Layout.minimumWidth", width, qmlContext(component));
}

QQuickItem* GetTopCanvas(const QQuickItem* object) {
  if (!object || !CanvasUtility::HasInstance()) return nullptr;
  CanvasUtility* canvas = &CanvasUtility::Instance();
  // An item doesn't count as its own ancestor, so the canvas itself needs the separate comparison.
  return object == canvas || IsChildOf(object, canvas) ? canvas : nullptr;
}

bool IsChildOf(const QQuickItem* object, const QQuickItem* ancestor) {
  return ancestor && ancestor->isAncestorOf(object);
}

bool IsInCanvasBounds(const QQuickItem* object) {
  const QQuickItem* canvas = GetTopCanvas(object);
  if (!canvas) return false;
  const QRectF rect = object->mapRectToItem(canvas, object->boundingRect());
  constexpr double kRoundingError = 1e-6;
  // An item that ends at x = 0.0000005 is still outside, so rounding in the mapping can't turn a
  // touching edge into an overlap.
  return rect.right() > kRoundingError && rect.bottom() > kRoundingError &&
         rect.left() < canvas->width() - kRoundingError && rect.top() < canvas->height() - kRoundingError;
}

std::vector<QQuickItem*> HitsAt(QQuickItem* root, QPointF scenePoint, const std::vector<const QQuickItem*>& also) {
  std::vector<QQuickItem*> hits;
  const bool inside = root->contains(root->mapFromScene(scenePoint));
  // Clipping hides the children beyond the edge too, so the whole branch is dropped. Without
  // clipping, children may reach outside their parent and are searched even when the parent itself
  // misses the point.
  if (root->clip() && !inside) return hits;
  const QList<QQuickItem*> children = PaintOrder(root);
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    std::ranges::copy(HitsAt(*child, scenePoint, also), std::back_inserter(hits));
  }
  if (inside && (TakesPresses(root) || std::ranges::find(also, root) != also.end())) hits.push_back(root);
  return hits;
}

bool IsTopUnder(const QQuickItem* object, const QQuickItem* overlay) {
  QQuickItem* canvas = GetTopCanvas(object);
  if (!canvas) return false;
  const std::vector<QQuickItem*> hits = HitsAt(canvas, SceneRect(object).center(), {object, overlay});
  const auto cover = std::ranges::find(hits, overlay);
  // With hits {banner, overlay, button} the search starts at the button. An overlay that is null
  // or not at this point isn't found, and the search starts at the first hit.
  const auto top = cover == hits.end() ? hits.begin() : cover + 1;
  return top != hits.end() && (*top == object || IsChildOf(*top, object));
}

}  // namespace kelvo::UISetExtensions
