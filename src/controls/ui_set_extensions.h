#pragma once

#include <QPointF>
#include <QString>
#include <vector>

class QQuickItem;

namespace kelvo {

class Scrollbar;
class Slider;
class TQDropDown;
class Toggle;

// Small things that screens ask of any control.
namespace UISetExtensions {

// Fills a control; its listeners hear of it only with `sendCallback`.
void Set(Toggle* toggle, bool value, bool sendCallback = false);
void Set(Slider* slider, double value, bool sendCallback = false);
void Set(Scrollbar* bar, double value, bool sendCallback = false);
// Stores the index and redraws the caption; nobody hears of it.
void Set(TQDropDown* dropDown, int index);

// The same as SceneObjectExt::SetText.
void SetObjectTitle(QQuickItem* object, const QString& text);
inline void SetComponentTitle(QQuickItem* component, const QString& text) { SetObjectTitle(component, text); }
// Keeps the layout that `component` stands in from making it narrower than its text.
void SetTextMinWidth(QQuickItem* component);

// Null for an item that is not on the canvas.
QQuickItem* GetTopCanvas(const QQuickItem* object);
bool IsChildOf(const QQuickItem* object, const QQuickItem* ancestor);
// Edges that merely touch don't count.
bool IsInCanvasBounds(const QQuickItem* object);

// What under `root` would take a press at a point, topmost first. The items of `also` count whether or not they would.
std::vector<QQuickItem*> HitsAt(QQuickItem* root, QPointF scenePoint, const std::vector<const QQuickItem*>& also = {});
// Whether nothing covers the middle of `object`, leaving aside `overlay` and all above it.
bool IsTopUnder(const QQuickItem* object, const QQuickItem* overlay);
inline bool IsTop(const QQuickItem* object) { return IsTopUnder(object, nullptr); }

}  // namespace UISetExtensions
}  // namespace kelvo
