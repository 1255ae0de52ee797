#pragma once

#include <QPointF>
#include <functional>

class QQuickItem;

// Slides and fades of whole panels. A time of 0 acts at once, and a new slide or fade ends the panel's previous one. A
// panel that slides must not be anchored, or placed by a layout, along the way it moves.
namespace kelvo::AnimationHelper {

// From one parent's height below to `point`, which is the panel's middle measured from its parent's, y upward.
void MoveInPointFromDown(QQuickItem* panel, QPointF point, double time);

// Between lying against an edge of the parent and lying just beyond it.
void MoveInUpFromUp(QQuickItem* panel, double time);
void MoveOutUpToUp(QQuickItem* panel, double time);
void MoveInDownFromDown(QQuickItem* panel, double time);
void MoveOutDownToDown(QQuickItem* panel, double time);
void MoveInFromRight(QQuickItem* panel, double time);
void MoveOutToRight(QQuickItem* panel, double time);

// Between lying against the parent's top and lying below its bottom.
void MoveInFromDown(QQuickItem* panel, double time);
void MoveOutToDown(QQuickItem* panel, double time);

void TransparentHide(QQuickItem* panel, double time);
// From where it stands to clear over `time`, with the default ease, ending every other tween of the panel first. Then
// `done` runs, unless the panel has gone.
void FadeOut(QQuickItem* panel, double time, std::function<void()> done);
void TransparentShow(QQuickItem* panel, double time);

}  // namespace kelvo::AnimationHelper
